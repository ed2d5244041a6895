// InputController, DragPanel, Rotate and DisableMe driven frame by frame.
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "core/GameHooks.h"
#include "levels/framework/DisableMe.h"
#include "levels/framework/DragPanel.h"
#include "levels/framework/InputController.h"
#include "levels/framework/Rotate.h"

using tv::Vec2;
using tv::Vec3;

namespace {

// Drives the movers with injected fingers and counted frames of 1/60 s, then checks where things
// ended up. InputControllerTest steers a ship inside a small area in world units, while
// DragPanelTest moves a panel by its handle in canvas units. Both fixtures run a frame after
// wiring their components, before a test touches anything. InputController::ShakeCamOnMove and the
// GameHooks callback are shared state, so the tests that change them set them again before they
// end.
class InputControllerTest : public CanvasFixture {
 protected:
  InputController* ctl = nullptr;
  tv::Transform* ship = nullptr;

  void SetUp() override {
    CanvasFixture::SetUp();
    ship = tv::GameObject::Create("Ship")->transform();
    ship->SetPosition({0, 0, 0});
    ctl = tv::GameObject::Create("Controller")->AddComponent<InputController>();
    ctl->transform()->SetPosition({2, 2, 0});  // not on the ship: the ship moves from its own place
    ctl->moveTarget = ship;
    ctl->speed = 6;
    ctl->_min = {-1, -1, 0};
    ctl->_max = {1, 1.2f, 0};
    Step();
  }
  // The world point is converted with the camera as it stands at the call, so a camera that moves
  // later changes which world point the resting finger covers.
  static void FingerDown(Vec3 w) {
    tv::InputInjector::PointerDown(0, tv::Camera::WorldToScreenPoint(w));
    Step();
  }
  static void FingerTo(Vec3 w) {
    tv::InputInjector::PointerMove(0, tv::Camera::WorldToScreenPoint(w));
    Step();
  }
};

TEST_F(InputControllerTest, FollowMovesTowardTheFingerAtItsSpeedInsideTheArea) {
  EXPECT_EQ(InputController::Instance(), ctl);
  InputController::ShakeCamOnMove = false;  // a following camera would shift the finger's world point
  FingerDown({0.5f, 0, 0});
  // 0.1 world units a frame toward (0.5, 0.45): one step, not a jump.
  EXPECT_NEAR(Vec3::Distance(ship->position(), {0, 0, 0}), 0.1f, 1e-3f);
  // The target is 0.45 above the finger and about 0.67 away. Thirty more frames allow 3 units of
  // travel, so the ship must arrive and stop there without overshooting.
  Step(30);
  EXPECT_NEAR(ship->position().x, 0.5f, 1e-3f);
  EXPECT_NEAR(ship->position().y, 0.45f, 1e-3f);
  EXPECT_TRUE(ctl->_IsTouch);
  FingerTo({3, 3, 0});
  Step(60);
  // The finger is outside the area on both axes, so the ship stops at _max, (1, 1.2).
  EXPECT_NEAR(ship->position().x, 1.f, 1e-3f);
  EXPECT_NEAR(ship->position().y, 1.2f, 1e-3f);
  tv::InputInjector::PointerUp(0);
  Step(2);
  EXPECT_FALSE(ctl->_IsTouch);
  EXPECT_EQ(ctl->_xPos, 0.f);
  EXPECT_EQ(tv::Camera::position, (Vec2{0, 0}));
  InputController::ShakeCamOnMove = true;
  Step();
  EXPECT_NEAR(tv::Camera::position.x, 0.05f, 1e-4f);  // the slight camera follow
  EXPECT_EQ(tv::Camera::position.y, 0.f);
}

TEST_F(InputControllerTest, PointMovesByTheFingersMovementWithoutAJumpOnTouch) {
  ctl->_inputType = InputType::Point;
  bool lastTouch = false;
  // The callback captures a local by reference, so it must be cleared before this test returns.
  GameHooks::Get().inputAction = [&](bool t) { lastTouch = t; };
  FingerDown({-2, -2, 0});
  EXPECT_NEAR(ship->position().x, 0.f, 1e-4f);
  EXPECT_NEAR(ship->position().y, 0.f, 1e-4f);
  EXPECT_TRUE(lastTouch);
  FingerTo({-1.5f, -2, 0});
  // The finger moved 0.5 and the ship 0.65, a gain of 1.3. Its distance from the finger plays no
  // part.
  EXPECT_NEAR(ship->position().x, 0.65f, 1e-3f);
  FingerTo({-1.5f, -2.5f, 0});
  EXPECT_NEAR(ship->position().y, -0.65f, 1e-3f);
  GameHooks::Get().inputAction = nullptr;
}

TEST_F(InputControllerTest, ShakeOnDamageBlocksControlThenReturnsTheCamera) {
  ctl->ShakeCamOnDam(0.5f, 0.3f, true);
  FingerDown({0.5f, 0, 0});
  bool moved = false;
  // One shaken frame may land near the centre, so movement is gathered over all 20 frames, while
  // the 0.3 limit is checked on each. With the frame in FingerDown that makes 21 of the shake's
  // 30, so control is still blocked afterwards.
  for (int i = 0; i < 20; ++i) {
    Step();
    moved = moved || tv::Camera::position.Length() > 0.01f;
    EXPECT_LE(tv::Camera::position.Length(), 0.3f + 1e-4f);
  }
  EXPECT_TRUE(moved);
  EXPECT_FALSE(ctl->canControl());
  EXPECT_NEAR(ship->position().x, 0.f, 1e-4f);  // the finger did nothing
  Step(20);
  EXPECT_FALSE(ctl->onShakeCam);
  EXPECT_TRUE(ctl->canControl());
  EXPECT_NEAR(tv::Camera::position.x, 0.f, 1e-4f);
  // The finger held through the shake was not taken; a new touch steers again.
  tv::InputInjector::PointerUp(0);
  Step(2);
  FingerDown({0.5f, 0, 0});
  EXPECT_GT(ship->position().x, 0.f);
  // Destroying the controller must centre the camera and clear Instance(), or later code would
  // hold a dangling pointer.
  tv::Destroy(ctl->gameObject());
  Step();
  EXPECT_EQ(tv::Camera::position, (Vec2{0, 0}));
  EXPECT_EQ(InputController::Instance(), nullptr);
}

class DragPanelTest : public CanvasFixture {
 protected:
  tv::GameObject* panel = nullptr;
  tv::GameObject* other = nullptr;
  DragPanel* handle = nullptr;

  void Make(const std::string& tag = "Untagged") {
    panel = tv::GameObject::Create("Panel", canvas->transform(), true);
    panel->transform()->SetSizeDelta({400, 300});
    // Made after the panel, so the panel starts at sibling index 0 and a move to the front shows
    // as index 1.
    other = MakeBox("Other", {0, -600});
    tv::GameObject* h = MakeBox("Handle", {0, 120}, {400, 60}, panel);
    h->tag = tag;
    handle = h->AddComponent<DragPanel>();
    Step();
  }
};

TEST_F(DragPanelTest, KeepsTheGrabPointUnderTheFingerAndStaysOnTheCanvas) {
  Make();
  EXPECT_EQ(handle->panelRectTransform.get(), panel->transform());
  EXPECT_EQ(handle->canvasRectTransform.get(), canvas->transform());
  Down(0, {10, 130});
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), 1);  // brought to the front
  Move(0, {110, 230});
  Move(0, {210, 330});
  EXPECT_TRUE(handle->isDragging);
  EXPECT_CANVAS_NEAR(panel->transform()->position(), 200, 200);
  // The finger counts as (540, 960) at most. The grab point was (10, 130) from the panel's centre,
  // so the centre stops at (530, 830); the panel itself may hang over the edge.
  Move(0, {900, 1500});  // beyond the canvas' top-right corner (540, 960)
  EXPECT_CANVAS_NEAR(panel->transform()->position(), 530, 830);
  Up(0);
  EXPECT_FALSE(handle->isDragging);
}

TEST_F(DragPanelTest, ACircleMiniIsNotBroughtToTheFront) {
  Make(DragPanel::kNoFrontTag);
  Down(0, {10, 130});
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), 0);
  Up(0);
}

TEST_F(CanvasFixture, RotateSpinsAboutYAndDisableMeHidesAfterItsLife) {
  tv::GameObject* coin = tv::GameObject::Create("Coin");
  coin->transform()->SetLocalEulerAngles({0, 10, 5});
  coin->AddComponent<Rotate>();
  tv::GameObject* fx = tv::GameObject::Create("Fx");
  fx->AddComponent<DisableMe>()->timeLife = 0.5f;
  // 27 frames are 0.45 s: 45 degrees of turn, and just short of the 0.5 s life. The next 5 frames
  // pass it.
  Step(27);
  EXPECT_NEAR(coin->transform()->localEulerAngles().y, 10 + 45, 0.01f);  // 100 degrees a second
  EXPECT_FLOAT_EQ(coin->transform()->localEulerAngles().z, 5);
  EXPECT_TRUE(fx->activeSelf());
  Step(5);
  EXPECT_FALSE(fx->activeSelf());
  fx->SetActive(true);  // counts again from 0
  // 25 frames fit in a fresh life of 30, but would have run out had the earlier count been kept.
  Step(25);
  EXPECT_TRUE(fx->activeSelf());
  Step(7);
  EXPECT_FALSE(fx->activeSelf());
}

}  // namespace
