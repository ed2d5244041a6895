// Pinch zoom with two injected fingers on the zoomed object.
#include <gtest/gtest.h>

#include <functional>

#include "CanvasFixture.h"
#include "engine/ui/Button.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/ZoomObject.h"

using tv::Vec2;
using tv::Vec3;

namespace {

class ZoomTest : public CanvasFixture {
 protected:
  ZoomObject* zoom = nullptr;
  float spread = 0;  // each finger's distance from the centre

  void MakeZoom(TypeZoom mode, Vec3 scale = {1, 1, 1}) {
    tv::GameObject* g = MakeBox("Mouse", {0, 0}, {400, 400});
    g->transform()->SetLocalScale(scale);
    zoom = g->AddComponent<ZoomObject>();
    zoom->typeZoom = mode;
    zoom->scaleFactor = 0.005f;
    Step();
  }
  void TwoFingersDown(float half = 50) {
    spread = half;
    Down(0, {-half, 0});
    Down(1, {half, 0});
  }
  // Both fingers move `by` canvas units away from each other (negative: together), in one frame.
  void Pinch(float by) {
    spread += by;
    tv::InputInjector::PointerMove(0, At({-spread, 0}));
    tv::InputInjector::PointerMove(1, At({spread, 0}));
    Step();
  }
  Vec3 Scale() const { return zoom->transform()->localScale(); }
};

struct ZoomCase {
  TypeZoom mode;
  float by;  // per finger: > 0 spreads, < 0 pinches
  float expected;
};

class ZoomModes : public ZoomTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomModes, ScalesByTheChangeOfFingerDistance) {
  const ZoomCase c = GetParam();
  MakeZoom(c.mode);
  TwoFingersDown();
  Pinch(c.by);  // distance changes by 2 x by; 0.005 per unit
  EXPECT_NEAR(Scale().x, c.expected, 1e-4f);
  EXPECT_NEAR(Scale().y, c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ZoomModes,
                         ::testing::Values(ZoomCase{TypeZoom::All, 20, 1.2f}, ZoomCase{TypeZoom::All, -20, 0.8f},
                                           ZoomCase{TypeZoom::OnlyZoomIn, 20, 1.2f},
                                           ZoomCase{TypeZoom::OnlyZoomIn, -20, 1.0f},
                                           ZoomCase{TypeZoom::OnlyZoomOut, 20, 1.0f},
                                           ZoomCase{TypeZoom::OnlyZoomOut, -20, 0.8f}));

TEST_F(ZoomTest, ScaleStaysWithinItsBounds) {
  MakeZoom(TypeZoom::All);
  TwoFingersDown(100);
  for (int i = 0; i < 5; ++i) Pinch(60);
  EXPECT_FLOAT_EQ(Scale().x, zoom->maxScale);
  EXPECT_FLOAT_EQ(Scale().y, zoom->maxScale);
  for (int i = 0; i < 6; ++i) Pinch(-60);
  EXPECT_FLOAT_EQ(Scale().x, zoom->minScale);
  EXPECT_FLOAT_EQ(Scale().y, zoom->minScale);
}

TEST_F(ZoomTest, AFlatZScaleBecomesOneSoTheObjectKeepsItsTouchArea) {
  MakeZoom(TypeZoom::All, {1, 1, 0});
  TwoFingersDown();
  Pinch(20);
  EXPECT_FLOAT_EQ(Scale().z, 1.f);
  // Far from the object nothing is hit (a flat space would map every point onto it).
  EXPECT_TRUE(tv::EventSystem::RaycastAll(At({500, 900})).empty());
  EXPECT_FALSE(tv::EventSystem::RaycastAll(At({0, 0})).empty());

  zoom->transform()->SetLocalScale({1, 1, 2});
  Pinch(20);
  EXPECT_FLOAT_EQ(Scale().z, 2.f);  // any other z scale is left alone
}

TEST_F(ZoomTest, IgnoresOtherFingerCountsFingersElsewhereAndALockedZoom) {
  MakeZoom(TypeZoom::All);
  // One finger moving on the object.
  Down(0, {0, 0});
  Move(0, {100, 0});
  EXPECT_FLOAT_EQ(Scale().x, 1.f);
  Up(0);
  // Three fingers.
  TwoFingersDown();
  Down(2, {0, 100});
  Pinch(30);
  EXPECT_FLOAT_EQ(Scale().x, 1.f);
  Up(2);
  // Locked.
  zoom->isCanZoom = false;
  Pinch(30);
  EXPECT_FLOAT_EQ(Scale().x, 1.f);
  zoom->isCanZoom = true;
  Up(0);
  Up(1);
  // Two fingers that went down off the object.
  Down(0, {-450, 600});
  Down(1, {-350, 600});
  EXPECT_FALSE(zoom->isEnterInObject());
  Pinch(30);
  EXPECT_FLOAT_EQ(Scale().x, 1.f);
}

TEST_F(ZoomTest, StaysEngagedUntilTheLastFingerOnItLifts) {
  MakeZoom(TypeZoom::All);
  TwoFingersDown();
  EXPECT_TRUE(zoom->isZooming);
  Up(0);
  EXPECT_TRUE(zoom->isZooming);
  Up(1);
  EXPECT_FALSE(zoom->isZooming);
  zoom->EnterInObject(true);  // the template's own enter/exit wiring
  EXPECT_TRUE(zoom->isEnterInObject());
}

TEST_F(ZoomTest, APinchIsNeitherATapNorADragButATapStillClicks) {
  MakeZoom(TypeZoom::All);
  int clicks = 0;
  tv::Button* bt = zoom->gameObject()->AddComponent<tv::Button>();
  bt->pressedScale = 1;  // a zoomed button does not shrink under the finger
  bt->onClick.AddListener(std::function<void()>([&] { ++clicks; }));
  DragUI* drag = zoom->gameObject()->AddComponent<DragUI>();
  Step();
  TwoFingersDown();
  Pinch(20);
  Pinch(20);
  Up(0);
  Up(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(Scale().x, 1.4f, 1e-4f);
  EXPECT_CANVAS_NEAR(zoom->transform()->position(), 0, 0);  // the finger that pinched did not drag it
  EXPECT_TRUE(zoom->pinched());
  // The next plain tap clicks, and a one-finger drag still moves it.
  Down(0, {0, 0});
  EXPECT_FALSE(zoom->pinched());
  Up(0);
  EXPECT_EQ(clicks, 1);
  Drag(0, {0, 0}, {100, 0});
  EXPECT_CANVAS_NEAR(drag->transform()->position(), 100, 0);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
