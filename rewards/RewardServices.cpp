/*
 * Passes video requests and setting reads to the GameHooks functions, with a fallback for each one
 * not set. The hooks are looked up on every call, so one plugged in later takes effect from the
 * next call.
 */
#include "rewards/RewardServices.h"

#include "core/DataManager.h"
#include "core/GameHooks.h"
#include "engine/core/Log.h"

void RewardServices::ShowRewarded(Action success, Action fail) {
  if (const auto& show = GameHooks::Get().showRewarded) {
    show(std::move(success), std::move(fail));
    return;
  }
  tv::Log::Info("[Rewards] | no advert network: the video fails");
  // Runs before ShowRewarded returns, so the caller's fail code must be ready by then.
  if (fail) fail();
}

bool RewardServices::Bool(const std::string& key, bool def) {
  const auto& fn = GameHooks::Get().rewardBool;
  return fn ? fn(key, def) : def;
}

int RewardServices::Int(const std::string& key, int def) {
  const auto& fn = GameHooks::Get().rewardInt;
  return fn ? fn(key, def) : def;
}

float RewardServices::Float(const std::string& key, float def) {
  const auto& fn = GameHooks::Get().rewardFloat;
  return fn ? fn(key, def) : def;
}
