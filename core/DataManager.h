// The player's data: static accessors over the preference store. Nothing is cached, so a value
// written by one screen is seen at once by every other. "Flushed" accessors commit the write at
// once; the others are saved with the store's next save (pause, quit).
#pragma once
#include <functional>
#include <string>

#include "engine/core/DateTime.h"

class DataManager {
 public:
  // Hints owned ("HINT", default 2, flushed).
  static constexpr int kMaxHint = 1000000;   // stored hints are read into 0..kMaxHint
  static constexpr int kMaxLevels = 100000;  // the level bound while the registry is not loaded
  // The registry's size: stored level numbers are read into 1..count.
  static void SetLevelCount(int count);
  static int LevelCount();
  static int Hint();
  // Hint + value, stored as 0 when negative; flushed; then GameHooks::hintChanged.
  static void AddHint(int value);

  // Tick dates (flushed); a missing key stores 1970-01-01 00:00:00 UTC and returns it.
  static tv::DateTime LastTimeOpenGame();
  // Also keeps the zone offset `value` is shown in (its local offset).
  static void SetLastTimeOpenGame(const tv::DateTime& value);
  // The zone offset in seconds the last time open was counted in; `fallback` when none is kept.
  static int LastTimeOpenGameZone(int fallback);
  static tv::DateTime TimeInstallGame();
  static void SetTimeInstallGame(const tv::DateTime& value);

  // 1 = the first start of the game is still ahead (not flushed).
  static bool FirstTimePlayGame();
  static void SetFirstTimePlayGame(bool value);

  static int CurrentLevel();  // default 1, flushed
  static void SetCurrentLevel(int value);

  static int GetHighestLevelUnlocked();  // default 1
  static bool GetLevelUnlocked(int levelIndex);
  // Stores levelIndex as it is (callers compare with the stored value), flushed.
  static void SetLevelUnlocked(int levelIndex);

  static bool GetLevelPassed(int levelIndex);
  static void SetLevelPassed(int levelIndex, bool isPassed);

  static int OnOffMusic();
  static void SetOnOffMusic(int value);
  static bool OnMusic();
  static void SetOnMusic(bool value);
  static int OnOffSound();
  static void SetOnOffSound(int value);
  static bool OnSound();
  static void SetOnSound(bool value);
  static bool OnVibration();
  static void SetOnVibration(bool value);

  // Index of the current day of the daily reward, -1 = none. Writing while 6 or more is stored
  // stores -1 instead (the seven-day cycle restarts). Flushed.
  static int DailyRewardID();
  static void SetDailyRewardID(int value);
  // Stored inverted: 0 = may still claim today, 1 = claimed.
  static bool CanClaimDailyRewardToday();
  static void SetCanClaimDailyRewardToday(bool value);

  static bool SuggestedHint();  // flushed
  static void SetSuggestedHint(bool value);
  static bool CanShowRate();  // not flushed
  static void SetCanShowRate(bool value);
  static bool IsRated_5_Star();  // not flushed
  static void SetIsRated_5_Star(bool value);
  static bool IsDontShowAgain_PopupUpdate();  // not flushed
  static void SetIsDontShowAgain_PopupUpdate(bool value);

  // Text dates (flushed); a missing or unreadable key reads as now minus one day, not written.
  static tv::DateTime TimeLastRandomMaxHint();
  static void SetTimeLastRandomMaxHint(const tv::DateTime& value);
  static tv::DateTime TimeOpenRewardLucky();
  static void SetTimeOpenRewardLucky(const tv::DateTime& value);
  static tv::DateTime TimeLastShareAddHint();
  static void SetTimeLastShareAddHint(const tv::DateTime& value);
  static tv::DateTime LastTimeShowPopupUpdate();
  static void SetLastTimeShowPopupUpdate(const tv::DateTime& value);

  // Seconds between two hints earned by sharing.
  static constexpr int TimeDelayShareAddHint = 86400;

  static int RememberCurrentVersion();  // flushed
  static void SetRememberCurrentVersion(int value);
  static int NewestVersionInStoreCache();  // flushed
  static void SetNewestVersionInStoreCache(int value);
  // The "don't show again" choice holds until a newer store version than the cached one shows up:
  // then the choice is cleared, the version cached, and false returned.
  static bool IsDontShowAgainPopupUpdate(int NewVersion);

  // ---- Shared encodings, for the other owners of keys ----
  // A flag is true only when the stored value is exactly 1.
  static bool GetFlag(const std::string& key, bool def);
  static void SetFlag(const std::string& key, bool value, bool flush);
  // Tick date; missing (or unreadable) stores the 1970 default, flushed, and returns it.
  static tv::DateTime GetTickDate(const std::string& key);
  static void SetTickDate(const std::string& key, const tv::DateTime& value, bool flush);
  // Text date; missing (or unreadable) gives now minus one day, not written.
  static tv::DateTime GetTextDate(const std::string& key);
  static void SetTextDate(const std::string& key, const tv::DateTime& value, bool flush);
  // 1970-01-01 00:00:00 UTC.
  static tv::DateTime DefaultTickDate();
};
