// The developer shortcuts: hidden double taps at the screen edges and the keys.
#include "ServicesFixture.h"
#include "core/DataLevels.h"
#include "core/DataManager.h"
#include "core/EventDispatcher.h"
#include "core/GameController.h"
#include "core/Startup.h"
#include "devtools/CheatEngine.h"

namespace {

// Injects taps and keys into a built game scene and checks the level, hints, stored times and
// language that result. SetUp builds the scene, loads a registry of six levels into it, and only
// then creates the cheat engine, so there are levels to move between. The input helpers hold a
// press for one frame before releasing it, and then step further frames so that its effect has
// landed before a test looks.
class CheatEngineTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    GameRoots roots = BuildGameScene();
    std::string registry = "{\"levels\": [";
    for (int i = 1; i <= 6; ++i) {
      if (i > 1) registry += ',';
      // All six levels share one prefab, since only their ids matter here.
      registry += "{\"ID\": " + std::to_string(i) + ", \"PrefabName\": \"Level_Sample\", \"IDQuestion\": ";
      registry += std::to_string(i) + "}";
    }
    registry += "]}";
    std::vector<std::string> errors;
    ASSERT_TRUE(roots.controller->dataContains->dataLevels.LoadJson(registry, "test", &errors));
    Step(2);
    cheat = CheatEngine::Create();
    Step();
  }
  static int Level() { return DataManager::CurrentLevel(); }
  // A press at a point given as fractions of the screen, then `gap` seconds of frames.
  static void TapFraction(float fx, float fy, float gap) {
    // y grows upward, so a fraction of 0.95 lies near the top edge.
    tv::Vec2 p{fx * tv::Screen::width, fy * tv::Screen::height};
    tv::InputInjector::PointerDown(0, p);
    Step();
    tv::InputInjector::PointerUp(0, p);
    // One frame has already passed between press and release, hence the -1. A gap of 0.3 gives 18
    // - 1 = 17 frames here, and the next press comes 18 frames, or 0.3 s, after this one.
    Step(static_cast<int>(gap * 60.f + 0.5f) - 1);
  }
  static void Key(tv::Key k) {
    tv::InputInjector::KeyDown(k);
    Step();
    tv::InputInjector::KeyUp(k);
    Step(2);
  }
  CheatEngine* cheat = nullptr;
};

TEST_F(CheatEngineTest, DoubleTapsAtTheEdgesMoveBetweenLevels) {
  ASSERT_EQ(Level(), 1);
  struct Case { float fx, fy, gap; int taps; int levelAfter; };
  // The level carries over from row to row: 1, 2, 4, 4, 3, 3. In the second row three taps make
  // two pairs, because the middle tap ends one pair and begins the next, so the level goes from 2
  // to 4.
  const Case cases[] = {
      {0.95f, 0.5f, 0.3f, 2, 2},   // right edge, 0.3 s apart: one level on
      {0.95f, 0.5f, 0.3f, 3, 4},   // a third tap 0.3 s later goes on again
      {0.95f, 0.5f, 0.6f, 2, 4},   // 0.6 s apart: nothing
      {0.05f, 0.5f, 0.3f, 2, 3},   // left edge: one level back
      {0.50f, 0.5f, 0.3f, 2, 3},   // the middle is no hot zone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fx << " gap " << c.gap << " taps " << c.taps);
    // Forgets the last tap, so the first one of this case cannot pair with it.
    cheat->lastClickTime = CheatEngine::kNoTap;
    for (int i = 0; i < c.taps; ++i) TapFraction(c.fx, c.fy, c.gap);
    Step(2);
    EXPECT_EQ(Level(), c.levelAfter);
    StepSeconds(1.f);  // apart from the next case
  }
}

TEST_F(CheatEngineTest, ATopDoubleTapGrantsHintsAndAsksForAVideo) {
  // Events are logged only once analytics is ready, and the request is counted from the log.
  ASSERT_TRUE(AnalyticsManager::Instance()->WaitForInit());
  const int hints = DataManager::Hint();
  TapFraction(0.5f, 0.95f, 0.3f);
  TapFraction(0.5f, 0.95f, 0.3f);
  EXPECT_EQ(DataManager::Hint(), hints + 999);
  EXPECT_EQ(LogCount("EventLog | Ad_Request"), 1);
  EXPECT_EQ(Level(), 1);
}

TEST_F(CheatEngineTest, KeysActOnTheGame) {
  int hintEvents = 0;
  EventHandler onHint([&hintEvents] { ++hintEvents; });
  EventDispatcher::Instance().RegisterListener(EventID::HINT_CHANGE, onHint);
  // Brings the hints to 2 whatever the start value was, so K must give 2 + 999 = 1001. The event
  // counter is zeroed afterwards so that it covers K alone.
  DataManager::AddHint(2 - DataManager::Hint());
  hintEvents = 0;
  Key(tv::Key::K);
  EXPECT_EQ(DataManager::Hint(), 1001);
  EXPECT_EQ(hintEvents, 1);

  Key(tv::Key::RightArrow);
  EXPECT_EQ(Level(), 2);
  Key(tv::Key::LeftArrow);
  EXPECT_EQ(Level(), 1);

  Key(tv::Key::T);
  EXPECT_EQ(DataManager::LastTimeOpenGame(), tv::DateTime::MinValue());
  Key(tv::Key::W);
  EXPECT_EQ(DataManager::TimeOpenRewardLucky(), tv::DateTime::MinValue());

  Key(tv::Key::L);
  EXPECT_EQ(Localization::language(), "Persian");
  Key(tv::Key::L);
  EXPECT_EQ(Localization::language(), "English");
  // The handler refers to a local of this test, so it must not stay registered.
  EventDispatcher::Instance().RemoveListener(EventID::HINT_CHANGE, onHint);
}

TEST_F(CheatEngineTest, ASecondEngineIsNotTheInstance) {
  tv::GameObject* g = tv::GameObject::Create("AnotherCheat");
  g->AddComponent<CheatEngine>();
  Step();
  EXPECT_EQ(CheatEngine::Instance(), cheat);
  EXPECT_EQ(CheatEngine::Create(), cheat);
  const int hints = DataManager::Hint();
  Key(tv::Key::K);
  // Had both engines acted, the gain would be 1998.
  EXPECT_EQ(DataManager::Hint(), hints + 999);  // only the instance acts
}

}  // namespace
