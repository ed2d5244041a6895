/*
 * Drives the game controller through whole flows: booting, moving between levels, spending hints,
 * timing play, pausing, scheduling reminders and matching levels to registry rows. A test
 * typically writes the save it needs, boots through the fixture, acts on the controller or the
 * running level, and lets frames or seconds pass. It then reads the outcome from the saved data,
 * the counted hook calls and the log. Frames have to run after a level change before the old level
 * is gone and the new one can be checked in its place.
 */
#include "core/GameController.h"

#include "FlowFixture.h"
#include "core/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"

#include <filesystem>
#include <fstream>

using GameFlowTest = FlowTest;

// The first boot also clears the first-time flag. That flag decides whether the daily reward is
// offered, so the next test clears it by hand to reach the other path.
TEST_F(GameFlowTest, FreshInstallStartsLevelOneAtOnceWithoutDailyReward) {
  GameController* gc = Boot();
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->ID, 1);
  EXPECT_EQ(Level()->transform()->parent(), roots.levelParent);
  EXPECT_EQ(gc->stateGame, StateGame::PLAYING);
  EXPECT_EQ(Calls("showDailyReward"), 0);
  EXPECT_FALSE(DataManager::FirstTimePlayGame());
  EXPECT_EQ(DataManager::Hint(), 2);
  EXPECT_EQ(LogCount("nameLevel Level_Sample"), 1);
  EXPECT_EQ(LogCount("OnHandleStartLevel"), 1);
  EXPECT_TRUE(tv::Device::IsScreenKeptAwake());
}

TEST_F(GameFlowTest, LaterStartOffersDailyRewardAndReturnsToTheCurrentLevel) {
  DataManager::SetFirstTimePlayGame(false);
  DataManager::SetLevelUnlocked(2);
  DataManager::SetCurrentLevel(2);
  Boot();
  EXPECT_EQ(Calls("showDailyReward"), 1);
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->ID, 2);
}

TEST_F(GameFlowTest, NextLevelRaisesHighestUnlockedStoresProgressAndReplacesTheLevel) {
  GameController* gc = Boot();
  // A Ref tests false once its object has been destroyed, so the old level can still be asked
  // about after the frames below, where a raw pointer would dangle.
  tv::Ref<BaseLevel> first = Level();
  gc->NextLevel();
  Frames();
  EXPECT_FALSE(first);  // destroyed
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->ID, 2);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
  EXPECT_EQ(DataManager::CurrentLevel(), 2);
  EXPECT_EQ(roots.levelParent->childCount(), 1);
  // Going back down does not lower the highest level.
  gc->PrevLevel();
  Frames();
  EXPECT_EQ(Level()->ID, 1);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
}

// The app closed on the level-complete panel (no Next): the next start has level 2 unlocked,
// and playing level 1 again is a replay. The last level unlocks nothing past the registry.
TEST_F(GameFlowTest, CompletingTheFrontierLevelUnlocksTheNextWithoutTheNextButton) {
  // The argument sets how many levels the registry holds, so level 2 is the last one here.
  Boot(2);
  Level()->RightAnswer();
  Seconds(1.1f);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
  // Finishing a level and moving on are separate steps: the right answer raises the highest
  // unlocked level to 2, while the current level stays 1 until NextLevel.
  EXPECT_EQ(DataManager::CurrentLevel(), 1);
  TearDown();  // quit without the Next button, then start again on the same save
  SetUp();
  Boot(2);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
  Level()->RightAnswer();  // a replay of level 1
  Seconds(1.1f);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
  GameController::Instance()->NextLevel();
  Frames();
  Level()->RightAnswer();
  Seconds(1.1f);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2) << "past the last level";
}

// The two ends behave differently: stepping past level 2 of 2 wraps round to level 1, while
// stepping below level 1 stays on it. The wrap stores 1 as the current level but leaves the
// highest unlocked at 2.
TEST_F(GameFlowTest, PastTheLastLevelLogsAndRestartsAtOneKeepingHighest) {
  DataManager::SetLevelUnlocked(2);
  DataManager::SetCurrentLevel(2);
  GameController* gc = Boot(2);
  gc->NextLevel();
  Frames();
  EXPECT_EQ(LogCount(StringHelper::StringColor("Out of max level ! Please Update !!!", ColorString::red)), 1);
  EXPECT_EQ(Level()->ID, 1);
  EXPECT_EQ(DataManager::CurrentLevel(), 1);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
  gc->PrevLevel();
  Frames();
  EXPECT_EQ(LogCount(StringHelper::StringColor("Out of min level ! Please Update !!!", ColorString::red)), 1);
  EXPECT_EQ(Level()->ID, 1);
}

// Two limits guard a start: the level must be unlocked and it must be in the registry. Level 3 is
// first refused by the lock; HackLevel lifts that, so 7 can then fail only because no row exists.
// A refused start keeps the shown level.
TEST_F(GameFlowTest, StartLevelBoundsAndLocks) {
  GameController* gc = Boot(3);
  gc->StartLevel(3);  // locked: the shown level stays
  Frames();
  EXPECT_EQ(Level()->ID, 1);
  EXPECT_EQ(gc->stateGame, StateGame::PLAYING);
  gc->HackLevel();  // unlocks past the registry: read back as its last level
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 3);
  gc->StartLevel(7);  // unlocked but past the registry
  Frames();
  EXPECT_EQ(Level()->ID, 1);
  EXPECT_EQ(DataManager::CurrentLevel(), 1);
  gc->StartLevel(3);
  Frames();
  EXPECT_EQ(Level()->ID, 3);
  EXPECT_EQ(Level()->IDQuestion, 3);  // from the registry row
}

TEST_F(GameFlowTest, UseHintSpendsOnlyWhatThePlayerHas) {
  struct Case {
    int hints;
    int value;
    ReasonUseHint reason;
    int hintsAfter;
    int levelAfter;
    int hintPanels;
    int moreHintPanels;
  };
  // Hints are spent all or nothing. With 1 hint and a price of 2 nothing is taken and the offer of
  // more hints opens; with 2 hints the same skip brings the balance to 0 and starts level 2
  // without showing the hint panel.
  const Case cases[] = {
      {0, 1, ReasonUseHint::Suggest, 0, 1, 0, 1},
      {2, 1, ReasonUseHint::Suggest, 1, 1, 1, 0},
      {1, 2, ReasonUseHint::SkipLevel, 1, 1, 0, 1},
      {2, 2, ReasonUseHint::SkipLevel, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hints " << c.hints << " value " << c.value);
    Fresh();
    GameController* gc = Boot();
    // A fresh boot leaves 2 hints, so the difference can be negative: the first case adds -2 to
    // arrive at 0.
    DataManager::AddHint(c.hints - DataManager::Hint());
    gc->UseHint(c.value, c.reason);
    Frames();
    EXPECT_EQ(DataManager::Hint(), c.hintsAfter);
    EXPECT_EQ(Level()->ID, c.levelAfter);
    EXPECT_EQ(Calls("showHintPanel"), c.hintPanels);
    EXPECT_EQ(Calls("showMoreHintPanel"), c.moreHintPanels);
  }
  // Reads the state left by the last case, the paid skip, which unlocked level 2 on its way there.
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
}

TEST_F(GameFlowTest, UseHintOutsideALevelOpensTheMoreHintOffer) {
  GameController* gc = Boot();
  gc->PauseGame();
  EXPECT_EQ(tv::Time::timeScale, 0.f);
  // The player holds 2 hints and the price is 1, so it is the paused state and not the balance
  // that leads to the offer. Nothing is spent.
  gc->UseHint(1, ReasonUseHint::Suggest);
  EXPECT_EQ(DataManager::Hint(), 2);
  EXPECT_EQ(Calls("showMoreHintPanel"), 1);
}

TEST_F(GameFlowTest, PlayClockCountsWholeSecondsAndIsSavedOnCompletion) {
  GameController* gc = Boot();
  Seconds(3.05f);  // ticks at 1, 2, 3 s set 0, 1, 2
  EXPECT_EQ(gc->timePlay, 2.f);
  Level()->RightAnswer();
  Seconds(1.05f);
  EXPECT_EQ(gc->stateGame, StateGame::END_LEVEL);
  // The clock runs on until the level has really ended: the answer comes at 3.05 s, the tick at 4
  // s sets 3, and the completion follows it. Level 1 is therefore saved with 3, not with the 2
  // seen above.
  EXPECT_EQ(last["saveTimePlayLevel"], "1:3");
  EXPECT_EQ(last["showCongratulation"], "T(tips_level_1)");
  const float stopped = gc->timePlay;
  Seconds(3);
  EXPECT_EQ(gc->timePlay, stopped);
}

TEST_F(GameFlowTest, PauseStoresTheOpenTimeOnlyWhilePlayingAndSaves) {
  GameController* gc = Boot();
  const tv::DateTime t1 = tv::Clock::Now();
  tv::World::Get().SendPause(true);
  EXPECT_EQ(DataManager::LastTimeOpenGame(), t1);
  // A mobile system may kill a paused app without further notice, so the pause itself has to write
  // everything out.
  EXPECT_FALSE(store().HasUnsavedChanges());
  tv::World::Get().SendPause(false);

  // The clock has to move first: at an unchanged time a second write would store t1 again and the
  // check below could not tell.
  tv::Clock::Advance(3600);
  gc->stateGame = StateGame::NONE;  // the home screen
  tv::World::Get().SendPause(true);
  EXPECT_EQ(DataManager::LastTimeOpenGame(), t1);
}

TEST_F(GameFlowTest, ResetLevelRebuildsTheCurrentLevel) {
  GameController* gc = Boot();
  tv::Ref<BaseLevel> before = Level();
  gc->ResetLevel();
  // The old level is switched off at once, while the new one already runs in this frame.
  ASSERT_TRUE(before);
  EXPECT_FALSE(before->gameObject()->activeSelf());
  // Destruction waits for the frame step, which is why the Ref is still set above and empty below.
  Frames();
  EXPECT_FALSE(before);
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->ID, 1);
  EXPECT_EQ(roots.levelParent->childCount(), 1);
}

TEST_F(GameFlowTest, AddHintGrantsAndNotifies) {
  GameController* gc = Boot();
  int changes = 0;
  EventHandler h(std::function<void()>([&] { ++changes; }));
  EventDispatcher::Instance().RegisterListener(EventID::HINT_CHANGE, h);
  gc->AddHint(3, Reason::Ads);
  EXPECT_EQ(DataManager::Hint(), 5);
  // One notice for the whole grant of 3, not one for each hint.
  EXPECT_EQ(changes, 1);
}

// Reminders: id 1 at 12:00, id 2 at 20:30, id 3 a day later; all repeat daily on "default".
TEST_F(GameFlowTest, RemindersAreDueAtNoonHalfPastEightAndAfterADay) {
  // POSIX zone strings count hours west of UTC as positive, hence the minus sign for a zone in the
  // east.
  ScopedTimeZone tz("TST-5");  // five hours east of UTC: local time must be used, not UTC
  struct Case {
    int h, m, s;
    int64_t due1, due2;
  };
  // Seconds until the noon and the 20:30 reminder, taken from the next day when today's time has
  // passed: at 13:00 noon is 23 hours off and 20:30 is 7.5 hours off. At exactly 12:00 the noon
  // reminder is due at once (0), not a day later.
  const Case cases[] = {
      {13, 0, 0, 23 * 3600, 7 * 3600 + 1800},
      {9, 15, 30, 2 * 3600 + 44 * 60 + 30, 11 * 3600 + 14 * 60 + 30},
      {21, 0, 0, 15 * 3600, 23 * 3600 + 1800},
      {12, 0, 0, 0, 8 * 3600 + 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << ":" << c.m);
    Fresh();
    // The time and the level must be set before Boot, because the reminders are scheduled during
    // it from both.
    tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 1, c.h, c.m, c.s));
    DataManager::SetLevelUnlocked(2);
    DataManager::SetCurrentLevel(2);
    Boot();
    const int64_t now = static_cast<int64_t>(tv::Clock::Now().ToUnixSeconds());
    std::map<int, tv::Notifications::Notification> byId;
    for (auto& n : tv::Notifications::Scheduled()) byId[n.id] = n;
    ASSERT_EQ(byId.size(), 3u);
    EXPECT_EQ(byId[1].fireTime - now, c.due1);
    EXPECT_EQ(byId[2].fireTime - now, c.due2);
    EXPECT_EQ(byId[3].fireTime - now, 86400);
    for (auto& [id, n] : byId) {
      EXPECT_EQ(n.repeatInterval, 86400);
      EXPECT_EQ(n.channel, "default");
      EXPECT_EQ(n.title, "T(gamename)");
      EXPECT_EQ(n.body, "Level 2 is waiting");
    }
  }
}

TEST_F(GameFlowTest, AdoptsALevelPlacedInTheSceneWhenNotSpawning) {
  roots = BuildGameScene();
  // Has to be switched off before the first frames run, or the controller would spawn a level of
  // its own next to the placed one.
  roots.controller->IsSpawnLevel = false;
  tv::GameObject* placed = tv::Templates::Instantiate("Levels/Level_Sample", roots.levelParent);
  ASSERT_NE(placed, nullptr);
  Frames(2);
  EXPECT_EQ(Level(), placed->GetComponent<BaseLevel>());
  EXPECT_EQ(roots.levelParent->childCount(), 1);
}

// The registry row is the one place a level's question id is written: a row without one plays
// its own number, and a template that still carries a different one does not start.
TEST_F(GameFlowTest, TheQuestionIdComesFromTheRegistryRowOnly) {
  GameController* gc = Boot(1);
  const std::string content = tv::ContentRoot();
  // A second content root holds the plain template and a copy that carries question id 7, so the
  // real content is left untouched.
  TempDir other;
  std::filesystem::create_directories(other.File("Levels"));
  std::filesystem::copy_file(content + "/Levels/Level_Sample.json", other.File("Levels/Level_Sample.json"));
  tv::Json carrying = tv::Json::parse(std::ifstream(content + "/Levels/Level_Sample.json"));
  carrying["components"][0]["IDQuestion"] = 7;
  std::ofstream(other.File("Levels/Level_Carrying.json")) << carrying.dump();
  tv::SetContentRoot(other.path());
  // The boot above already used Level_Sample from the first root; clearing the cache makes the
  // names below load from the new one.
  tv::Templates::ClearCache();

  std::vector<std::string> errors;
  ASSERT_TRUE(gc->dataContains->dataLevels.LoadJson(R"({"levels": [
      {"ID": 1, "PrefabName": "Level_Sample"}, {"ID": 2, "PrefabName": "Level_Sample", "IDQuestion": 5},
      {"ID": 3, "PrefabName": "Level_Carrying", "IDQuestion": 7}, {"ID": 4, "PrefabName": "Level_Carrying"}]})",
                                                    "test", &errors));
  // The new rows 2 to 4 are still locked for this save, and a locked level would be refused before
  // its template is looked at.
  gc->HackLevel();
  struct Case { int level; int question; };
  // A question of 0 marks a level that must not start. Row 1 names no question and plays 1; row 2
  // gives 5; row 3 and its template agree on 7; row 4 names none, so it counts as 4 and clashes
  // with the template's 7.
  for (Case c : {Case{1, 1}, Case{2, 5}, Case{3, 7}, Case{4, 0}}) {
    gc->StartLevel(c.level);
    Frames();
    if (c.question == 0) {
      // Level 3 was playing just before, so a clash in the template leaves no level at all, unlike
      // a locked or unlisted number, which keeps the shown one.
      EXPECT_EQ(Level(), nullptr) << "level " << c.level << " must not start";
    } else {
      ASSERT_NE(Level(), nullptr) << c.level;
      EXPECT_EQ(Level()->ID, c.level);
      EXPECT_EQ(Level()->IDQuestion, c.question);
    }
  }
  EXPECT_EQ(LogCount(StringHelper::StringColor(
                "[GameController] Levels/Level_Carrying: the template carries IDQuestion 7 but its registry row "
                "(ID 4) says 4: a level's question id is written only in its row",
                ColorString::red)),
            1);
  // The content root and the template cache outlive this test, so both are put back for the tests
  // that follow.
  tv::Templates::ClearCache();
  tv::SetContentRoot(content);
}
