/*
 * Compares today with the stored date of the last opening and, on a later day, advances the card,
 * makes it claimable and opens the panel. Days are compared as whole day numbers, so after a gap
 * of several days the card still moves on by one.
 */
#include "rewards/DailyReward.h"
#include "engine/platform/PrefStore.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace DailyReward {

namespace {
int64_t LocalDay(const tv::DateTime& t) { return t.ToLocalTime().Ticks() / tv::DateTime::kTicksPerDay; }
}  // namespace

bool IsLaterDay(const tv::DateTime& earlier, const tv::DateTime& later) { return LocalDay(later) > LocalDay(earlier); }

bool IsLaterDayInZone(const tv::DateTime& earlier, const tv::DateTime& later, int zoneOffsetSeconds) {
  const int64_t shift = int64_t{zoneOffsetSeconds} * tv::DateTime::kTicksPerSecond;
  // With an offset of 12600 s (+3:30), 20:00 and 21:00 UTC become 23:30 and 00:30, so they count
  // as different days although the UTC date is the same.
  const auto day = [shift](const tv::DateTime& t) { return (t.UtcTicks() + shift) / tv::DateTime::kTicksPerDay; };
  return day(later) > day(earlier);
}

int ValueOfDay(int index) {
  const std::vector<int>* values = &kDefaultValues;
  if (GameController* gc = GameController::Instance())
    if (gc->dataContains && !gc->dataContains->gameConfig.lsDailyRewardWood.empty())
      values = &gc->dataContains->gameConfig.lsDailyRewardWood;
  return index >= 0 && index < static_cast<int>(values->size()) ? (*values)[index] : 0;
}

bool ShowDailyReward() {
  const tv::DateTime now = tv::Clock::Now();
  // Days are counted in the zone of the last claim: moving the device to another zone does not
  // make a new day.
  const tv::DateTime last = DataManager::LastTimeOpenGame();
  const int zone = DataManager::LastTimeOpenGameZone(static_cast<int>(last.ToLocalTime().OffsetSeconds()));
  // A clock set back to an earlier day also ends here, leaving the card and the date unchanged.
  if (!IsLaterDayInZone(last, now, zone)) return false;
  tv::PrefStore::Grant grant;  // the new day's card and its date commit together
  DataManager::SetLastTimeOpenGame(now);
  DataManager::SetDailyRewardID(DataManager::DailyRewardID() + 1);
  DataManager::SetCanClaimDailyRewardToday(true);
  tv::Log::Info("[DailyReward] | new day, card " + std::to_string(DataManager::DailyRewardID()));
  // Runs after the card and its claim flag are set, so the panel opens on the new state.
  GameHooks::Get().openDailyReward();
  return true;
}

}  // namespace DailyReward
