/*
 * Checks how player data is stored, by going around DataManager on one side: a test writes a raw
 * value to the store and reads it through a getter, or calls a setter and looks at the raw key.
 * Tests run against a store opened in a temporary folder and a clock fixed at one moment, so
 * defaults that depend on the current time can be compared exactly. Besides the values themselves,
 * the tests pin which reads write a default back, which writes are flushed at once, and how
 * out-of-range numbers are read.
 */
#include "core/DataManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "tests/core/TempDir.h"
#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefStore.h"

using tv::DateTime;
using tv::DateTimeKind;

namespace {

// The store is one shared instance, so isolation comes from opening it in a new folder for each
// test. TearDown closes it before the dir member is destroyed.
class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs on a store that did not
    // open.
    ASSERT_TRUE(store.Open(dir.path()));
    tv::Clock::SetTestTime(now);
    tv::Log::SetConsole(false);
  }
  void TearDown() override {
    ResetGameForTests();
    tv::Clock::ClearTest();
    store.Close();
    tv::Log::SetConsole(true);
  }
  TempDir dir;
  tv::PrefStore& store = tv::PrefStore::Instance();
  // The 400 milliseconds are deliberate: dates kept as ticks must return them, dates kept as text
  // must lose them.
  const DateTime now = DateTime::FromCivil(2024, 6, 1, 9, 30, 15, 400, DateTimeKind::Local);
};

}  // namespace

// Reads on an empty store. The checks at the end matter as much as the values: a getter that saved
// its default would make the key look as if the player had set it.
TEST_F(DataManagerTest, FreshInstallDefaults) {
  EXPECT_EQ(DataManager::Hint(), 2);
  EXPECT_EQ(DataManager::CurrentLevel(), 1);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 1);
  EXPECT_TRUE(DataManager::GetLevelUnlocked(1));
  EXPECT_FALSE(DataManager::GetLevelUnlocked(2));
  EXPECT_EQ(DataManager::DailyRewardID(), -1);
  EXPECT_TRUE(DataManager::CanClaimDailyRewardToday());
  EXPECT_FALSE(DataManager::SuggestedHint());
  EXPECT_TRUE(DataManager::OnVibration());
  EXPECT_TRUE(DataManager::OnMusic());
  EXPECT_TRUE(DataManager::OnSound());
  EXPECT_TRUE(DataManager::FirstTimePlayGame());
  EXPECT_TRUE(DataManager::CanShowRate());
  EXPECT_FALSE(DataManager::IsRated_5_Star());
  EXPECT_FALSE(DataManager::GetLevelPassed(1));
  EXPECT_EQ(DataManager::RememberCurrentVersion(), 0);
  // None of these reads created a key.
  for (const char* key : {StringHelper::HINT, StringHelper::CURRENT_LEVEL, StringHelper::DAILY_REWARD_ID,
                          StringHelper::CAN_CLAIM_DAILY_REWARD, StringHelper::FIRST_TIME_PLAY_GAME})
    EXPECT_FALSE(store.HasKey(key)) << key;
}

// 3 - 5 would be -2, which is stored as 0, and the hook still runs once for that call.
TEST_F(DataManagerTest, AddHintClampsAtZeroAndAlwaysNotifies) {
  int notified = 0;
  GameHooks::Get().hintChanged = [&] { ++notified; };
  store.SetInt(StringHelper::HINT, 3);
  DataManager::AddHint(-5);
  EXPECT_EQ(DataManager::Hint(), 0);
  EXPECT_EQ(store.GetInt(StringHelper::HINT, -1), 0);
  EXPECT_EQ(notified, 1);
  DataManager::AddHint(4);
  EXPECT_EQ(DataManager::Hint(), 4);
  EXPECT_EQ(notified, 2);
  // Starts 10 below the cap, so adding 1000 has to stop at kMaxHint.
  store.SetInt(StringHelper::HINT, DataManager::kMaxHint - 10);
  DataManager::AddHint(1000);
  EXPECT_EQ(DataManager::Hint(), DataManager::kMaxHint);
}

// The value already stored decides, not the one being written: with 6 or 9 stored, writing 7 or 0
// gives -1. With 5 stored, writing 6 is kept, so 6 itself is a valid last step.
TEST_F(DataManagerTest, DailyRewardIdRestartsTheCycleAfterSix) {
  struct Case { int stored, written, expected; };
  for (const Case& c : {Case{6, 7, -1}, Case{-1, 0, 0}, Case{5, 6, 6}, Case{9, 0, -1}, Case{0, 1, 1}}) {
    store.SetInt(StringHelper::DAILY_REWARD_ID, c.stored);
    DataManager::SetDailyRewardID(c.written);
    EXPECT_EQ(DataManager::DailyRewardID(), c.expected) << c.stored << " then " << c.written;
  }
}

// The key holds 1 when the reward can not be claimed, the opposite of what its name suggests. A
// stray value such as 5 also reads as not claimable.
TEST_F(DataManagerTest, CanClaimDailyRewardIsStoredInverted) {
  DataManager::SetCanClaimDailyRewardToday(false);
  EXPECT_EQ(store.GetInt(StringHelper::CAN_CLAIM_DAILY_REWARD, -1), 1);
  EXPECT_FALSE(DataManager::CanClaimDailyRewardToday());
  DataManager::SetCanClaimDailyRewardToday(true);
  EXPECT_EQ(store.GetInt(StringHelper::CAN_CLAIM_DAILY_REWARD, -1), 0);
  store.SetInt(StringHelper::CAN_CLAIM_DAILY_REWARD, 5);
  EXPECT_FALSE(DataManager::CanClaimDailyRewardToday());
}

TEST_F(DataManagerTest, FlagsAreTrueOnlyForOne) {
  store.SetInt(StringHelper::LevelPassedKey(12), 1);
  EXPECT_TRUE(DataManager::GetLevelPassed(12));
  EXPECT_FALSE(DataManager::GetLevelPassed(1));
  // The key is spelled out here to pin the text that LevelPassedKey(12) builds; existing saves are
  // found by it. Overwriting the 1 with 2 must turn the flag off.
  store.SetInt("LEVEL_PASSED_12", 2);
  EXPECT_FALSE(DataManager::GetLevelPassed(12));
  store.SetInt(StringHelper::ONOFF_MUSIC, 2);
  // The raw getter hands back the stored 2 unchanged, while the bool getter compares with 1.
  EXPECT_EQ(DataManager::OnOffMusic(), 2);
  EXPECT_FALSE(DataManager::OnMusic());
}

// Each row makes one write and then asks the store whether anything is still pending. Rows with
// flushed false stay in memory until a later Save, so a change to when a key is saved has to be
// matched in this table.
TEST_F(DataManagerTest, EachWriteIsFlushedOrLeftForTheSaveAsTheKeyRequires) {
  struct Case { const char* name; std::function<void()> write; bool flushed; };
  const Case cases[] = {
      {"AddHint", [] { DataManager::AddHint(1); }, true},
      {"CurrentLevel", [] { DataManager::SetCurrentLevel(4); }, true},
      {"LevelUnlocked", [] { DataManager::SetLevelUnlocked(4); }, true},
      {"LevelPassed", [] { DataManager::SetLevelPassed(4, true); }, true},
      {"FirstTimePlayGame", [] { DataManager::SetFirstTimePlayGame(false); }, false},
      {"LastTimeOpenGame", [this] { DataManager::SetLastTimeOpenGame(now); }, true},
      {"TimeInstallGame", [this] { DataManager::SetTimeInstallGame(now); }, true},
      {"OnMusic", [] { DataManager::SetOnMusic(false); }, true},
      {"OnSound", [] { DataManager::SetOnSound(false); }, true},
      {"OnVibration", [] { DataManager::SetOnVibration(false); }, true},
      {"DailyRewardID", [] { DataManager::SetDailyRewardID(2); }, true},
      {"CanClaim", [] { DataManager::SetCanClaimDailyRewardToday(false); }, true},
      {"SuggestedHint", [] { DataManager::SetSuggestedHint(true); }, true},
      {"CanShowRate", [] { DataManager::SetCanShowRate(false); }, false},
      {"Rated5", [] { DataManager::SetIsRated_5_Star(true); }, false},
      {"DontShowAgain", [] { DataManager::SetIsDontShowAgain_PopupUpdate(true); }, false},
      {"RandomMaxHint", [this] { DataManager::SetTimeLastRandomMaxHint(now); }, true},
      {"OpenRewardLucky", [this] { DataManager::SetTimeOpenRewardLucky(now); }, true},
      {"ShareAddHint", [this] { DataManager::SetTimeLastShareAddHint(now); }, true},
      {"PopupUpdate", [this] { DataManager::SetLastTimeShowPopupUpdate(now); }, true},
      {"RememberVersion", [] { DataManager::SetRememberCurrentVersion(1); }, true},
      {"NewestVersion", [] { DataManager::SetNewestVersionInStoreCache(3); }, true},
      {"VersionFirstInstall", [] { Config::VersionFirstInstall(); }, false},
      {"LastTimeOpenGame default", [] {
         // An earlier row has stored this key. It is deleted because the getter writes its default
         // only when the key is missing, and that write must be flushed too.
         tv::PrefStore::Instance().DeleteKey(StringHelper::LAST_TIME_OPEN_GAME);
         DataManager::LastTimeOpenGame();
       }, true},
  };
  for (const Case& c : cases) {
    // Clears what an unflushed row left pending, which would otherwise be blamed on the next row.
    store.Save();
    c.write();
    EXPECT_EQ(store.HasUnsavedChanges(), !c.flushed) << c.name;
  }
}

// Unlike the text dates, a tick date that is missing is stored by its first read.
TEST_F(DataManagerTest, TickDateDefaultIsWrittenBackOnFirstRead) {
  const DateTime t = DataManager::LastTimeOpenGame();
  EXPECT_EQ(t, DateTime::UnixEpoch());
  EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
  // The number is the Unix epoch in 100 ns ticks since year 1, 621355968000000000, plus
  // 4611686018427387904 (bit 62), which marks the Utc kind. The kind therefore survives in the
  // same number as the time.
  EXPECT_EQ(store.GetString(StringHelper::LAST_TIME_OPEN_GAME), "5233041986427387904");
  EXPECT_EQ(DataManager::TimeInstallGame(), DateTime::UnixEpoch());
  EXPECT_TRUE(store.HasKey(StringHelper::TIME_INSTALL_GAME));

  DataManager::SetTimeInstallGame(now);
  EXPECT_EQ(DataManager::TimeInstallGame(), now);  // tick dates keep the sub-second part
  EXPECT_EQ(DataManager::TimeInstallGame().Kind(), DateTimeKind::Local);
}

// A missing key and unreadable text are treated alike: both read as exactly one day before the
// fixed clock, and the missing key stays missing.
TEST_F(DataManagerTest, TextDatesDefaultToADayAgoWithoutWriting) {
  using Getter = DateTime (*)();
  using Setter = void (*)(const DateTime&);
  struct Case { const char* key; Getter get; Setter set; };
  const Case cases[] = {
      {StringHelper::TIME_LAST_RANDOM_MAX_HINT, DataManager::TimeLastRandomMaxHint, DataManager::SetTimeLastRandomMaxHint},
      {StringHelper::TIME_OPEN_REWARDLUCKY, DataManager::TimeOpenRewardLucky, DataManager::SetTimeOpenRewardLucky},
      {StringHelper::TIME_LAST_SHARE_ADD_HINT, DataManager::TimeLastShareAddHint, DataManager::SetTimeLastShareAddHint},
      {StringHelper::TIME_LAST_SHOW_POPUP_UPDATE, DataManager::LastTimeShowPopupUpdate,
       DataManager::SetLastTimeShowPopupUpdate},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.get(), now.AddDays(-1)) << c.key;
    EXPECT_FALSE(store.HasKey(c.key)) << c.key;
    c.set(now);
    EXPECT_EQ(store.GetString(c.key), now.ToText());
    // 400 ms at 10,000 ticks each is 4,000,000 ticks, the whole difference between the date set
    // and the date read.
    EXPECT_EQ(now.TicksSince(c.get()), 400 * 10'000) << c.key;  // the fraction of a second is lost
    store.SetString(c.key, "not a date");
    EXPECT_EQ(c.get(), now.AddDays(-1)) << c.key;
  }
}

// The call both answers and updates. Version 5 is above the cached 3, so the cache becomes 5 and
// the player's choice is dropped; the second call with 5 still answers false because the flag is
// now off. Once the flag is set again, 5 (equal) and 4 (older) leave it in force.
TEST_F(DataManagerTest, DontShowAgainHoldsUntilANewerStoreVersion) {
  store.SetInt(StringHelper::NEWEST_VERSION_IN_STORE, 3);
  store.SetInt(StringHelper::IS_DONT_SHOW_AGAIN_POPUP_UPDATE, 1);
  EXPECT_FALSE(DataManager::IsDontShowAgainPopupUpdate(5));
  EXPECT_EQ(DataManager::NewestVersionInStoreCache(), 5);
  EXPECT_FALSE(DataManager::IsDontShowAgain_PopupUpdate());
  EXPECT_FALSE(DataManager::IsDontShowAgainPopupUpdate(5));
  DataManager::SetIsDontShowAgain_PopupUpdate(true);
  EXPECT_TRUE(DataManager::IsDontShowAgainPopupUpdate(5));
  EXPECT_TRUE(DataManager::IsDontShowAgainPopupUpdate(4));
}

// The first call records the running version. Replacing the record with 7 shows that later calls
// return what is stored and do not write the running version again.
TEST_F(DataManagerTest, FirstInstallVersionIsRecordedOnce) {
  EXPECT_EQ(Config::VersionFirstInstall(), Config::versionCode);
  EXPECT_EQ(store.GetInt(StringHelper::FIRST_INSTALL_VERSION), Config::versionCode);
  store.SetInt(StringHelper::FIRST_INSTALL_VERSION, 7);
  EXPECT_EQ(Config::VersionFirstInstall(), 7);
  EXPECT_EQ(Config::VersionCodeAll, 0);
}

// A crafted or damaged save: every stored number is read into the range it means, and the
// arithmetic on it neither overflows nor loops for long.
TEST_F(DataManagerTest, CraftedNumbersAreReadIntoTheirRange) {
  // Gives the level getters an upper bound; the expected 40s below come from it.
  DataManager::SetLevelCount(40);
  struct Case {
    const char* key;
    int stored;
    std::function<int()> read;
    int want;
  };
  // The two level keys treat a number that is too high differently: the current level falls back
  // to 1, while the highest unlocked level is cut to 40. A reward id is cut to the range -1 to 6.
  const Case cases[] = {
      {StringHelper::HINT, INT_MAX, DataManager::Hint, DataManager::kMaxHint},
      {StringHelper::HINT, INT_MIN, DataManager::Hint, 0},
      {StringHelper::CURRENT_LEVEL, INT_MAX, DataManager::CurrentLevel, 1},
      {StringHelper::CURRENT_LEVEL, -7, DataManager::CurrentLevel, 1},
      {StringHelper::CURRENT_LEVEL, 40, DataManager::CurrentLevel, 40},
      {StringHelper::HIGHEST_LEVEL_UNLOCKED, INT_MAX, DataManager::GetHighestLevelUnlocked, 40},
      {StringHelper::HIGHEST_LEVEL_UNLOCKED, INT_MIN, DataManager::GetHighestLevelUnlocked, 1},
      {StringHelper::DAILY_REWARD_ID, INT_MAX, DataManager::DailyRewardID, 6},
      {StringHelper::DAILY_REWARD_ID, INT_MIN, DataManager::DailyRewardID, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    store.SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.want);
  }
  store.SetInt(StringHelper::HINT, INT_MAX);
  // The count already reads as kMaxHint, so a plain int sum with INT_MAX would overflow; the
  // result has to stay at the cap.
  DataManager::AddHint(INT_MAX);
  EXPECT_EQ(DataManager::Hint(), DataManager::kMaxHint);
  DataManager::AddHint(INT_MIN);
  EXPECT_EQ(DataManager::Hint(), 0);
  // Takes the bound of 40 away again so that it is not left for whatever runs next.
  DataManager::SetLevelCount(0);
}
