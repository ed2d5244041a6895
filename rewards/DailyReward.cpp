#include "rewards/DailyReward.h"
#include "engine/platform/PrefStore.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "ui/DailyRewardPanel.h"

namespace DailyReward {

namespace {
int64_t LocalDay(const tv::DateTime& t) { return t.ToLocalTime().Ticks() / tv::DateTime::kTicksPerDay; }
}  // namespace

bool IsLaterDay(const tv::DateTime& earlier, const tv::DateTime& later) { return LocalDay(later) > LocalDay(earlier); }

int ValueOfDay(int index) {
  const std::vector<int>* values = &kDefaultValues;
  if (GameController* gc = GameController::Instance())
    if (gc->dataContains && !gc->dataContains->gameConfig.lsDailyRewardWood.empty())
      values = &gc->dataContains->gameConfig.lsDailyRewardWood;
  return index >= 0 && index < static_cast<int>(values->size()) ? (*values)[index] : 0;
}

bool ShowDailyReward() {
  const tv::DateTime now = tv::Clock::Now();
  if (!IsLaterDay(DataManager::LastTimeOpenGame(), now)) return false;
  tv::PrefStore::Grant grant;  // the new day's card and its date commit together
  DataManager::SetLastTimeOpenGame(now);
  DataManager::SetDailyRewardID(DataManager::DailyRewardID() + 1);
  DataManager::SetCanClaimDailyRewardToday(true);
  tv::Log::Info("[DailyReward] | new day, card " + std::to_string(DataManager::DailyRewardID()));
  DailyRewardPanel::Setup();
  return true;
}

}  // namespace DailyReward
