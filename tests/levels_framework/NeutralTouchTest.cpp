// A tap that nothing answers: the small level object under the finger wobbles and ends exactly
// where it was; buttons, draggables, backgrounds, objects outside the level and objects a tween
// is moving do not; none of it is a wrong answer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CanvasFixture.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/NeutralTouch.h"

using tv::Vec2;

namespace {

class NeutralTouchTest : public CanvasFixture {
 public:
  tv::GameObject* Box(const std::string& n, Vec2 pos, Vec2 size, tv::GameObject* parent) {
    return MakeBox(n, pos, size, parent);
  }

 protected:
  BaseLevel* level = nullptr;
  tv::GameObject* root = nullptr;

  void SetUp() override {
    CanvasFixture::SetUp();
    root = MakeBox("Level", {0, 0}, {1080, 1920});
    level = root->AddComponent<BaseLevel>();
    Step();  // the level's first frame installs the answer
  }
  void TearDown() override {
    tv::EventSystem::SetUntakenPressHandler(nullptr);
    CanvasFixture::TearDown();
  }

  struct Seen {
    float maxTurn = 0;  // degrees, the largest turn while the finger went down and up
    tv::Vec3 euler, pos, scale;
  };
  // Taps the middle of `g` and lets half a second pass.
  Seen Tap(tv::GameObject* g) {
    const Vec2 at = World(g->transform()->position());
    const tv::Vec3 e0 = g->transform()->localEulerAngles();
    Seen s;
    Down(0, at);
    for (int i = 0; i < 30; ++i) {
      if (i == 3) tv::InputInjector::PointerUp(0);
      Step();
      s.maxTurn = std::max(s.maxTurn, std::fabs(g->transform()->localEulerAngles().z - e0.z));
    }
    s.euler = g->transform()->localEulerAngles();
    s.pos = g->transform()->localPosition();
    s.scale = g->transform()->localScale();
    return s;
  }
};

TEST_F(NeutralTouchTest, APlainObjectWobblesAndEndsExactlyAsItWas) {
  tv::GameObject* stone = MakeBox("Stone", {100, -200}, {180, 160}, root);
  stone->transform()->SetLocalEulerAngles({0, 0, 12});
  const tv::Vec3 pos = stone->transform()->localPosition();
  const Seen s = Tap(stone);
  EXPECT_GT(s.maxTurn, 1.f);
  EXPECT_LE(s.maxTurn, neutral_touch::kDegrees + 0.01f);
  EXPECT_EQ(s.euler.z, 12.f);  // exactly, not nearly
  EXPECT_EQ(s.pos, pos);
  EXPECT_EQ(s.scale, (tv::Vec3{1, 1, 1}));
  EXPECT_EQ(stone->GetComponent<NeutralWobble>(), nullptr);
  EXPECT_EQ(level->WrongCount(), 0);

  // Tapped again at once, it wobbles again.
  EXPECT_GT(Tap(stone).maxTurn, 1.f);
}

struct StillCase {
  const char* name;
  std::function<tv::GameObject*(NeutralTouchTest&, tv::GameObject* canvas, tv::GameObject* root)> make;
};

class NeutralTouchStill : public NeutralTouchTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(NeutralTouchStill, StaysStill) {
  tv::GameObject* g = GetParam().make(*this, canvas, root);
  Step();
  const Seen s = Tap(g);
  EXPECT_EQ(s.maxTurn, 0.f);
  EXPECT_EQ(g->GetComponent<NeutralWobble>(), nullptr);
  EXPECT_EQ(level->WrongCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeutralTouchStill,
    ::testing::Values(
        StillCase{"Button",
                  [](NeutralTouchTest& t, tv::GameObject*, tv::GameObject* root) {
                    auto* g = t.Box("Bt", {0, 0}, {200, 120}, root);
                    g->AddComponent<tv::Button>();
                    return g;
                  }},
        StillCase{"ChildOfAButton",
                  [](NeutralTouchTest& t, tv::GameObject*, tv::GameObject* root) {
                                        auto* b = t.Box("Bt", {0, 0}, {300, 200}, root);
                    b->AddComponent<tv::Button>();
                    return t.Box("Icon", {0, 0}, {100, 100}, b);
                  }},
        StillCase{"Draggable",
                  [](NeutralTouchTest& t, tv::GameObject*, tv::GameObject* root) {
                    auto* g = t.Box("Piece", {0, 0}, {200, 200}, root);
                    g->AddComponent<DragUI>();
                    return g;
                  }},
        StillCase{"Background",
                  [](NeutralTouchTest& t, tv::GameObject*, tv::GameObject* root) {
                    return t.Box("Back", {0, 0}, {1000, 1240}, root);
                  }},
        StillCase{"TheLevelRoot", [](NeutralTouchTest&, tv::GameObject*, tv::GameObject* root) { return root; }},
        StillCase{"OutsideTheLevel",
                  [](NeutralTouchTest& t, tv::GameObject* canvas, tv::GameObject*) {
                    return t.Box("Badge", {0, 0}, {150, 150}, canvas);
                  }},
        StillCase{"LevelSwitchedItOff",
                  [](NeutralTouchTest& t, tv::GameObject*, tv::GameObject* root) {
                    root->GetComponent<BaseLevel>()->wobbleIdleTouches = false;
                    return t.Box("Stone", {0, 0}, {150, 150}, root);
                  }}),
    [](const ::testing::TestParamInfo<StillCase>& i) { return std::string(i.param.name); });

TEST_F(NeutralTouchTest, ATweenMovingTheObjectKeepsItAndAWobbleGivesWayToALaterOne) {
  // Tapped while a tween turns it: no wobble, the tween ends where it meant to.
  tv::GameObject* arrow = MakeBox("Arrow", {0, 0}, {200, 100}, root);
  tv::Tweens::RotateZ(arrow->transform(), 90.f, 1.f);
  Step();
  Tap(arrow);
  EXPECT_EQ(arrow->GetComponent<NeutralWobble>(), nullptr);
  Step(60);
  EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 90.f, 1e-3f);

  // A tween starting during the wobble takes over at once.
  tv::GameObject* stone = MakeBox("Stone", {300, 300}, {150, 150}, root);
  Step();
  Down(0, World(stone->transform()->position()));
  Step(3);
  ASSERT_NE(stone->GetComponent<NeutralWobble>(), nullptr);
  tv::Tweens::RotateZ(stone->transform(), 45.f, 0.2f);
  Up(0);
  Step(30);
  EXPECT_NEAR(stone->transform()->localEulerAngles().z, 45.f, 1e-3f);
  EXPECT_EQ(stone->GetComponent<NeutralWobble>(), nullptr);
}

}  // namespace
