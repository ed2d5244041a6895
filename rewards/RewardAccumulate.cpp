/*
 * Keeps the bar's fill and the value of the next claim in the store, and reads the step size and
 * draw odds through RewardServices. Claiming only hands the stored value to the claim box: it
 * neither draws a new value nor lowers the percent.
 */
#include "rewards/RewardRandom.h"
#include "rewards/RewardAccumulate.h"

#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "engine/core/Random.h"
#include "engine/platform/PrefStore.h"
#include "rewards/RewardServices.h"

namespace {
tv::PrefStore& Store() { return tv::PrefStore::Instance(); }
using Cfg = StringHelper::ConfigFirebase;
}  // namespace

float RewardAccumulate::CurrentPercent() { return Store().GetFloat(StringHelper::PERCENT_REWARD_ACCUMULATE, 0.f); }

void RewardAccumulate::SetCurrentPercent(float value) {
  Store().SetFloat(StringHelper::PERCENT_REWARD_ACCUMULATE, value, true);
}

int RewardAccumulate::CurrentValueReward() {
  return Store().GetInt(StringHelper::CURRENT_VALUE_REWARD_ACCUMULATE, kDefaultValue);
}

void RewardAccumulate::SetCurrentValueReward(int value) {
  Store().SetInt(StringHelper::CURRENT_VALUE_REWARD_ACCUMULATE, value, true);
}

void RewardAccumulate::AddCurrentPercent() {
  const float p = CurrentPercent();
  // A full bar takes no more steps until SetCurrentPercent brings it below 100.
  if (p >= 100.f) return;
  SetCurrentPercent(p + RewardServices::Float(Cfg::PERCENT_ADD_REWARD_LEVEL, kDefaultStep));
}

void RewardAccumulate::RandomRewardValue() {
  int value = RewardServices::Int(Cfg::NUM_REWARD_ACCUMULATE, 1);
  // The upper bound is exclusive, so r is 0 to 100. With the default 10, draws 0 to 9 pay 2; a
  // setting of 0 never does.
  const int r = RewardRandom::Range(0, 101);
  if (r < RewardServices::Int(Cfg::PERCENT_REWARD_3_ACCUMULATE, 10)) value = 2;
  SetCurrentValueReward(value);
}

void RewardAccumulate::ClaimReward(std::function<void()> actionClaimDone) {
  GameHooks::Get().showAccumulatedReward(CurrentValueReward(), std::move(actionClaimDone));
}
