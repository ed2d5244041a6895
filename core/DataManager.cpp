/*
 * Reads and writes the player's saved values through the preference store, one key or key family
 * per value. Getters supply a default for a missing key, and several also bring a stored number
 * into its range, so a damaged value is corrected on reading and not on writing. Dates come in two
 * encodings that differ when the key is missing: the tick form stores its default, the text form
 * stores nothing. The level count is the one value held in memory; until SetLevelCount gives it,
 * level numbers are bounded by kMaxLevels.
 */
#include "core/DataManager.h"

#include <algorithm>

#include <climits>
#include <cstdint>

#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefStore.h"

namespace {

// Passed as the store's last argument, so each setter shows at the call whether its write is
// committed at once.
constexpr bool kFlush = true;
constexpr bool kNoFlush = false;

tv::PrefStore& Store() { return tv::PrefStore::Instance(); }

int GetInt(const char* key, int def) { return Store().GetInt(key, def); }
void SetInt(const char* key, int value, bool flush) { Store().SetInt(key, value, flush); }

}  // namespace

// ---- Shared encodings ----

bool DataManager::GetFlag(const std::string& key, bool def) { return Store().GetInt(key, def ? 1 : 0) == 1; }

// Writes just 0 or 1. The default given to GetFlag counts for a missing key alone: a stored 2
// reads as false even when the default is true.
void DataManager::SetFlag(const std::string& key, bool value, bool flush) {
  Store().SetInt(key, value ? 1 : 0, flush);
}

tv::DateTime DataManager::DefaultTickDate() { return tv::DateTime::UnixEpoch(); }

// This read can write. Replacing an unreadable text with the default means the next call finds a
// date there, so the warning is not repeated on every read.
tv::DateTime DataManager::GetTickDate(const std::string& key) {
  if (Store().HasKey(key)) {
    const std::string text = Store().GetString(key);
    if (auto d = tv::DateTime::ParseTickText(text)) return *d;
    tv::Log::Warning(StringHelper::StringColor("[DataManager] unreadable date in '" + key + "': '" + text +
                                                   "'; using the default",
                                               ColorString::yellow));
  }
  const tv::DateTime def = DefaultTickDate();
  Store().SetString(key, def.ToTickText(), kFlush);
  return def;
}

void DataManager::SetTickDate(const std::string& key, const tv::DateTime& value, bool flush) {
  Store().SetString(key, value.ToTickText(), flush);
}

// Nothing is stored here, so while the key stays missing each call counts back from its own moment
// and two calls can give different dates. One day back is 86400 seconds, the same as
// TimeDelayShareAddHint, so a player who has never shared already has the full delay behind them.
tv::DateTime DataManager::GetTextDate(const std::string& key) {
  if (Store().HasKey(key)) {
    const std::string text = Store().GetString(key);
    if (auto d = tv::DateTime::ParseText(text)) return *d;
    tv::Log::Warning(StringHelper::StringColor("[DataManager] unreadable date in '" + key + "': '" + text +
                                                   "'; reading it as a day ago",
                                               ColorString::yellow));
  }
  return tv::Clock::Now().AddDays(-1);
}

// The value is turned into local time before it becomes text, while SetTickDate stores the date as
// it is given.
void DataManager::SetTextDate(const std::string& key, const tv::DateTime& value, bool flush) {
  Store().SetString(key, value.ToLocalTime().ToText(), flush);
}

// ---- Hints ----

// A stored count is read into the range it means: a crafted or damaged save must not make the
// arithmetic on it overflow, or a loop over levels run for ever.
int DataManager::Hint() { return std::clamp(GetInt(StringHelper::HINT, 2), 0, kMaxHint); }

// The sum is made in 64 bits because 1000000 + INT_MAX does not fit in an int. With 3 hints and a
// value of -5 the sum is -2 and 0 is stored. The hook runs after the write, so a listener that
// calls Hint() sees the new count; it also runs when the clamp leaves the count unchanged.
void DataManager::AddHint(int value) {
  const int64_t sum = int64_t{Hint()} + value;
  const int stored = static_cast<int>(std::clamp<int64_t>(sum, 0, kMaxHint));
  SetInt(StringHelper::HINT, stored, kFlush);
  if (GameHooks::Get().hintChanged) GameHooks::Get().hintChanged();
}

// ---- Tick dates ----

tv::DateTime DataManager::LastTimeOpenGame() { return GetTickDate(StringHelper::LAST_TIME_OPEN_GAME); }
// Two keys belong together here: the date, and the offset it had in local time, for example 25200
// for UTC+7. Write both through this method, or LastTimeOpenGameZone will describe another date.
void DataManager::SetLastTimeOpenGame(const tv::DateTime& value) {
  SetTickDate(StringHelper::LAST_TIME_OPEN_GAME, value, kFlush);
  SetInt(StringHelper::LAST_TIME_OPEN_GAME_ZONE, static_cast<int>(value.ToLocalTime().OffsetSeconds()), kFlush);
}
// Only a stored offset is clamped; the fallback comes back exactly as the caller gave it.
int DataManager::LastTimeOpenGameZone(int fallback) {
  if (!Store().HasKey(StringHelper::LAST_TIME_OPEN_GAME_ZONE)) return fallback;
  // A zone is at most a day away from UTC.
  return std::clamp(GetInt(StringHelper::LAST_TIME_OPEN_GAME_ZONE, fallback), -86400, 86400);
}
tv::DateTime DataManager::TimeInstallGame() { return GetTickDate(StringHelper::TIME_INSTALL_GAME); }
void DataManager::SetTimeInstallGame(const tv::DateTime& value) {
  SetTickDate(StringHelper::TIME_INSTALL_GAME, value, kFlush);
}

// ---- Progress ----

bool DataManager::FirstTimePlayGame() { return GetFlag(StringHelper::FIRST_TIME_PLAY_GAME, true); }
void DataManager::SetFirstTimePlayGame(bool value) { SetFlag(StringHelper::FIRST_TIME_PLAY_GAME, value, kNoFlush); }

namespace {
int levelCount = 0;  // the registry's size once it is loaded; 0 while unknown
// Falling back to the wide bound keeps a saved level such as 40 from being read as out of range
// before the registry's size is known.
int MaxLevel() { return levelCount > 0 ? levelCount : DataManager::kMaxLevels; }
}  // namespace

// A negative count becomes 0, which means unknown and brings back the kMaxLevels bound.
void DataManager::SetLevelCount(int count) { levelCount = std::clamp(count, 0, kMaxLevels); }
int DataManager::LevelCount() { return levelCount; }

int DataManager::CurrentLevel() {
  // A level outside the registry starts the game again at level 1.
  const int level = GetInt(StringHelper::CURRENT_LEVEL, 1);
  // With 50 levels a stored 51 gives 1. The stored number itself is left alone, so it counts again
  // if the registry grows.
  return level < 1 || level > MaxLevel() ? 1 : level;
}
void DataManager::SetCurrentLevel(int value) { SetInt(StringHelper::CURRENT_LEVEL, value, kFlush); }

// Unlike CurrentLevel, a number that is too large is held at the last level: with 50 levels a
// stored 51 gives 50, so progress is not lost. The result is at least 1, so level 1 is always
// unlocked.
int DataManager::GetHighestLevelUnlocked() {
  return std::clamp(GetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, 1), 1, MaxLevel());
}
// One number stands for all unlocked levels, so those below it need no keys of their own. Zero and
// negative numbers also count as unlocked; GameController::StartLevel turns them into level 1.
bool DataManager::GetLevelUnlocked(int levelIndex) { return GetHighestLevelUnlocked() >= levelIndex; }
// Does not compare with the old number: storing a lower one locks levels again, so callers check
// GetHighestLevelUnlocked first.
void DataManager::SetLevelUnlocked(int levelIndex) { SetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, levelIndex, kFlush); }

bool DataManager::GetLevelPassed(int levelIndex) { return GetFlag(StringHelper::LevelPassedKey(levelIndex), false); }
// Each level has its own key, separate from the unlock number: marking a level passed does not
// unlock the next.
void DataManager::SetLevelPassed(int levelIndex, bool isPassed) {
  SetFlag(StringHelper::LevelPassedKey(levelIndex), isPassed, kFlush);
}

// ---- Settings ----

int DataManager::OnOffMusic() { return GetInt(StringHelper::ONOFF_MUSIC, 1); }
void DataManager::SetOnOffMusic(int value) { SetInt(StringHelper::ONOFF_MUSIC, value, kFlush); }
// The setting is kept as an int and its setter takes any number, but only exactly 1 counts as on.
// Sound works the same way.
bool DataManager::OnMusic() { return OnOffMusic() == 1; }
void DataManager::SetOnMusic(bool value) { SetOnOffMusic(value ? 1 : 0); }
int DataManager::OnOffSound() { return GetInt(StringHelper::ONOFF_SOUND, 1); }
void DataManager::SetOnOffSound(int value) { SetInt(StringHelper::ONOFF_SOUND, value, kFlush); }
bool DataManager::OnSound() { return OnOffSound() == 1; }
void DataManager::SetOnSound(bool value) { SetOnOffSound(value ? 1 : 0); }
bool DataManager::OnVibration() { return GetFlag(StringHelper::ONOFF_VIBRATION, true); }
void DataManager::SetOnVibration(bool value) { SetFlag(StringHelper::ONOFF_VIBRATION, value, kFlush); }

// ---- Daily reward ----

int DataManager::DailyRewardID() { return std::clamp(GetInt(StringHelper::DAILY_REWARD_ID, -1), -1, 6); }
// The old index decides, not the new one. With 5 stored, writing 6 stores 6; the next write,
// whatever its value, stores -1; the one after that stores its value again. A damaged 9 is read as
// 6 and restarts the cycle too.
void DataManager::SetDailyRewardID(int value) {
  SetInt(StringHelper::DAILY_REWARD_ID, DailyRewardID() < 6 ? value : -1, kFlush);
}

// With the inverted encoding a missing key reads as 0, so a new player can claim at once.
bool DataManager::CanClaimDailyRewardToday() { return GetInt(StringHelper::CAN_CLAIM_DAILY_REWARD, 0) == 0; }
void DataManager::SetCanClaimDailyRewardToday(bool value) {
  SetInt(StringHelper::CAN_CLAIM_DAILY_REWARD, value ? 0 : 1, kFlush);
}

// ---- Flags ----

bool DataManager::SuggestedHint() { return GetFlag(StringHelper::SUGGESTED_HINT, false); }
void DataManager::SetSuggestedHint(bool value) { SetFlag(StringHelper::SUGGESTED_HINT, value, kFlush); }
bool DataManager::CanShowRate() { return GetFlag(StringHelper::CAN_SHOW_RATE, true); }
void DataManager::SetCanShowRate(bool value) { SetFlag(StringHelper::CAN_SHOW_RATE, value, kNoFlush); }
bool DataManager::IsRated_5_Star() { return GetFlag(StringHelper::RATED_5_STAR, false); }
void DataManager::SetIsRated_5_Star(bool value) { SetFlag(StringHelper::RATED_5_STAR, value, kNoFlush); }
bool DataManager::IsDontShowAgain_PopupUpdate() { return GetFlag(StringHelper::IS_DONT_SHOW_AGAIN_POPUP_UPDATE, false); }
void DataManager::SetIsDontShowAgain_PopupUpdate(bool value) {
  SetFlag(StringHelper::IS_DONT_SHOW_AGAIN_POPUP_UPDATE, value, kNoFlush);
}

// ---- Text dates ----

tv::DateTime DataManager::TimeLastRandomMaxHint() { return GetTextDate(StringHelper::TIME_LAST_RANDOM_MAX_HINT); }
void DataManager::SetTimeLastRandomMaxHint(const tv::DateTime& value) {
  SetTextDate(StringHelper::TIME_LAST_RANDOM_MAX_HINT, value, kFlush);
}
tv::DateTime DataManager::TimeOpenRewardLucky() { return GetTextDate(StringHelper::TIME_OPEN_REWARDLUCKY); }
void DataManager::SetTimeOpenRewardLucky(const tv::DateTime& value) {
  SetTextDate(StringHelper::TIME_OPEN_REWARDLUCKY, value, kFlush);
}
tv::DateTime DataManager::TimeLastShareAddHint() { return GetTextDate(StringHelper::TIME_LAST_SHARE_ADD_HINT); }
void DataManager::SetTimeLastShareAddHint(const tv::DateTime& value) {
  SetTextDate(StringHelper::TIME_LAST_SHARE_ADD_HINT, value, kFlush);
}
tv::DateTime DataManager::LastTimeShowPopupUpdate() { return GetTextDate(StringHelper::TIME_LAST_SHOW_POPUP_UPDATE); }
void DataManager::SetLastTimeShowPopupUpdate(const tv::DateTime& value) {
  SetTextDate(StringHelper::TIME_LAST_SHOW_POPUP_UPDATE, value, kFlush);
}

// ---- Versions ----

int DataManager::RememberCurrentVersion() { return GetInt(StringHelper::REMEMBER_CURRENT_VERSION, 0); }
void DataManager::SetRememberCurrentVersion(int value) { SetInt(StringHelper::REMEMBER_CURRENT_VERSION, value, kFlush); }
int DataManager::NewestVersionInStoreCache() { return GetInt(StringHelper::NEWEST_VERSION_IN_STORE, 0); }
void DataManager::SetNewestVersionInStoreCache(int value) {
  SetInt(StringHelper::NEWEST_VERSION_IN_STORE, value, kFlush);
}

// A question that can write. With 12 cached and the choice set, asking about 12 gives true. Asking
// about 13 clears the choice, caches 13 and gives false; asking about 13 again gives whatever the
// player has chosen since. An older number than the cached one also just returns the choice.
bool DataManager::IsDontShowAgainPopupUpdate(int NewVersion) {
  if (NewestVersionInStoreCache() >= NewVersion) return IsDontShowAgain_PopupUpdate();
  SetIsDontShowAgain_PopupUpdate(false);
  SetNewestVersionInStoreCache(NewVersion);
  return false;
}
