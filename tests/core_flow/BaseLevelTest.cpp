/*
 * Plays levels in a headless game scene and checks what an answer leads to. Boot builds the scene
 * and its first level, the test answers or leaves the level, and Seconds moves game time past the
 * delays under test. Results are read from the hook calls and log lines recorded by the fixture,
 * and from the saved progress. Nothing happens between two calls unless the test advances the
 * world, so the order of answering, waiting and checking is part of each test.
 */
#include "levels/framework/BaseLevel.h"

#include "FlowFixture.h"
#include "core/TimeManager.h"
#include "engine/ui/EventTrigger.h"
#include "levels/catalogue/sample/Level_Sample.h"

using AnswerFlowTest = FlowTest;

namespace {
// Completion is recognised by its log line, compared as a whole; each match adds 1.
int Completions(const std::vector<std::string>& log) {
  int n = 0;
  for (auto& l : log) n += l == "OnHandleCompleteLevel";
  return n;
}
}  // namespace

TEST_F(AnswerFlowTest, RightAnswerCompletesAfterOneSecondOnlyOnceEvenIfCalledTwice) {
  GameController* gc = Boot();
  BaseLevel* level = Level();
  level->RightAnswer();
  level->RightAnswer();
  EXPECT_EQ(Calls("rightEffect"), 1);
  // 0.95 s and then 0.1 s more put the checks on both sides of the one second delay. The second
  // RightAnswer must neither repeat the effect nor start another completion.
  Seconds(0.95f);
  EXPECT_EQ(Completions(log), 0);
  EXPECT_FALSE(DataManager::GetLevelPassed(1));
  Seconds(0.1f);
  EXPECT_EQ(Completions(log), 1);
  EXPECT_TRUE(DataManager::GetLevelPassed(1));
  EXPECT_EQ(gc->stateGame, StateGame::END_LEVEL);
  EXPECT_EQ(Calls("playWinSound"), 1);
  EXPECT_EQ(Calls("showCongratulation"), 1);
  EXPECT_EQ(last["checkShowRate"], "1");
  // Answering again after the level has ended must not complete it a second time.
  level->RightAnswer();
  Seconds(2);
  EXPECT_EQ(Completions(log), 1);
}

TEST_F(AnswerFlowTest, WrongAnswerAfterTheRightOneDoesNothing) {
  Boot();
  BaseLevel* level = Level();
  level->WrongAnswer();
  EXPECT_EQ(level->WrongCount(), 1);
  EXPECT_EQ(Calls("wrongEffect"), 1);
  EXPECT_EQ(tv::Device::VibrationCount(), 1);
  // From here on, wrong answers are tried both while the completion is pending and after it has
  // run; count, effect and vibration must all stay at 1.
  level->RightAnswer();
  level->WrongAnswer();
  Seconds(1.1f);
  level->WrongAnswer();
  EXPECT_EQ(level->WrongCount(), 1);
  EXPECT_EQ(Calls("wrongEffect"), 1);
  EXPECT_EQ(tv::Device::VibrationCount(), 1);
}

TEST_F(AnswerFlowTest, WrongAnswerWithVibrationOffStillPlaysTheEffect) {
  DataManager::SetOnVibration(false);
  Boot();
  Level()->WrongAnswer();
  EXPECT_EQ(Calls("wrongEffect"), 1);
  EXPECT_EQ(tv::Device::VibrationCount(), 0);
}

// Each case leaves halfway through the delay and then waits well beyond it, so a timer that
// outlived its level would show up as a completion or a saved pass.
TEST_F(AnswerFlowTest, LeavingTheLevelBeforeOneSecondCancelsTheCompletion) {
  struct Case {
    const char* how;
    void (*leave)(GameController*);
  };
  const Case cases[] = {
      {"next level", [](GameController* gc) { gc->NextLevel(); }},
      {"reset", [](GameController* gc) { gc->ResetLevel(); }},
      {"destroyed", [](GameController* gc) { tv::Destroy(gc->currentLevel->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Starts each case on an empty store with zeroed counters; without it a later case would see
    // the calls of an earlier one.
    Fresh();
    GameController* gc = Boot();
    Level()->RightAnswer();
    Seconds(0.5f);
    c.leave(gc);
    Seconds(2);
    EXPECT_EQ(Completions(log), 0);
    EXPECT_EQ(Calls("playWinSound"), 0);
    EXPECT_FALSE(DataManager::GetLevelPassed(1));
  }
}

TEST_F(AnswerFlowTest, ASolvedLevelIgnoresItsOwnResetRequests) {
  GameController* gc = Boot();
  // A Ref turns false once its object is destroyed, which is how the test tells a replaced level
  // from one that stayed. A plain pointer would dangle.
  tv::Ref<BaseLevel> level = Level();
  gc->ResetLevel(level.get());  // not solved: resets
  Frames();
  EXPECT_FALSE(level);
  level = Level();
  level->RightAnswer();
  gc->ResetLevel(level.get());
  Seconds(1.1f);
  EXPECT_TRUE(level);
  EXPECT_EQ(Completions(log), 1);
  EXPECT_TRUE(DataManager::GetLevelPassed(1));
}

// NextLevel switches the current level at once, so a late request from the old one must be ignored
// and the new level kept.
TEST_F(AnswerFlowTest, AStaleLevelCannotResetTheNextOne) {
  GameController* gc = Boot();
  BaseLevel* old = Level();
  gc->NextLevel();  // the old object lives until the end of the frame
  BaseLevel* fresh = Level();
  gc->ResetLevel(old);
  EXPECT_EQ(Level(), fresh);
}

TEST_F(AnswerFlowTest, HandSuggestionByLevelAndHintUse) {
  DataManager::SetLevelUnlocked(5);
  DataManager::SetCurrentLevel(3);
  GameController* gc = Boot(5);
  Seconds(13);
  EXPECT_EQ(Calls("suggestHint"), 0);  // level 3: never
  gc->NextLevel();
  Frames();
  // Two periods of 6 s end at 6 and 12, hence two calls after 12.1 s.
  Seconds(12.1f);
  EXPECT_EQ(Calls("suggestHint"), 2);  // level 4, no hint ever used: every 6 s
  gc->UseHint(1, ReasonUseHint::Suggest);
  EXPECT_TRUE(DataManager::SuggestedHint());
  EXPECT_EQ(last["showHintPanel"], "T(hint_level_4)");
  Seconds(30);
  EXPECT_EQ(Calls("suggestHint"), 2);  // stopped for this level
  gc->NextLevel();
  Frames();
  // The new level counts from its own start: nothing at 29.5 s, one call by 30.5 s.
  Seconds(29.5f);
  EXPECT_EQ(Calls("suggestHint"), 2);
  Seconds(1);
  EXPECT_EQ(Calls("suggestHint"), 3);  // later levels: every 30 s
}

TEST_F(AnswerFlowTest, CompletionOffersByHighestUnlockedLevel) {
  struct Case {
    int highest;
    int secondsSinceLucky;  // -1: never shown
    int claim, lucky, daily;
  };
  // Level 5 gets the claim form, 6 and 8 the lucky box once enough time has passed (200 s is too
  // soon, 211 s is enough), 3 the daily reward, and 2 nothing.
  const Case cases[] = {
      {5, 10, 1, 0, 0},  // claim form regardless of time
      {6, 211, 0, 1, 0},
      {6, 200, 0, 0, 0},
      {8, -1, 0, 1, 0},  // never shown: reads as a day ago
      {3, 1000, 0, 0, 1},
      {2, 1000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "highest " << c.highest);
    Fresh();
    DataManager::SetLevelUnlocked(c.highest);
    DataManager::SetFirstTimePlayGame(true);
    // A row with -1 leaves the date unset so that the getter's default is what gets tested.
    if (c.secondsSinceLucky >= 0)
      DataManager::SetTimeOpenRewardLucky(tv::Clock::Now().AddSeconds(-c.secondsSinceLucky));
    Boot(10);  // enough levels for the highest unlocked one to mean something
    Level()->RightAnswer();
    Seconds(1.1f);
    ASSERT_EQ(Completions(log), 1);
    EXPECT_EQ(Calls("showLuckyBoxClaim"), c.claim);
    EXPECT_EQ(Calls("showLuckyBox"), c.lucky);
    EXPECT_EQ(Calls("showDailyReward"), c.daily);
  }
}

// The texts are set once at start and once for each language change.
TEST_F(AnswerFlowTest, TextsAreSetAtStartAndAgainOnLanguageChange) {
  Boot();
  EXPECT_EQ(Calls("setLocalizedText"), 1);  // the sample has a question text and no name text
  EXPECT_EQ(last["setLocalizedText"], "Question:ques_level_1");
  EventDispatcher::Instance().PostEvent(EventID::CHANGE_LANGUAGE);
  EXPECT_EQ(Calls("setLocalizedText"), 2);
  // A destroyed level stops listening.
  GameController::Instance()->ResetLevel();
  Frames(2);
  const int before = Calls("setLocalizedText");
  EventDispatcher::Instance().PostEvent(EventID::CHANGE_LANGUAGE);
  // One more call means only the new level answered; two would mean the destroyed one was still
  // registered.
  EXPECT_EQ(Calls("setLocalizedText"), before + 1);
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventID::CHANGE_LANGUAGE), 1);
}

TEST_F(AnswerFlowTest, TypedNumbersAcceptPersianAndArabicIndicDigits) {
  struct Case {
    const char* typed;
    bool ok;
  };
  const Case cases[] = {
      {"12", true}, {"\u06F1\u06F2", true}, {"\u0661\u0662", true}, {" 12 ", true}, {"\u06F12", true},
      {"12a", false}, {"", false}, {"1 2", false}, {"13", false},
  };
  for (const Case& c : cases) EXPECT_EQ(BaseLevel::IsAnswer(c.typed, 12), c.ok) << c.typed;
}

// Clicks go through the event triggers rather than RightAnswer or WrongAnswer, so a template that
// connects a button to the wrong handler fails here.
TEST_F(AnswerFlowTest, SampleLevelTemplateWiresTheDecoyAndTheAnswer) {
  Boot();
  auto* level = dynamic_cast<Level_Sample*>(Level());
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->btDecoy && level->btRight);
  level->btDecoy->GetComponent<tv::EventTrigger>()->pointerClick.Invoke();
  EXPECT_EQ(level->WrongCount(), 1);
  EXPECT_FALSE(level->IsSolved());
  level->btRight->GetComponent<tv::EventTrigger>()->pointerClick.Invoke();
  EXPECT_TRUE(level->IsSolved());
  Seconds(1.1f);
  EXPECT_TRUE(DataManager::GetLevelPassed(1));
}
