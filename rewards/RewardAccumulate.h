// The accumulated reward of the level-complete panel: every level solved at the frontier
// fills a share of a bar; a full bar is claimed for hints. All state is in the store.
#pragma once
#include <functional>

class RewardAccumulate {
 public:
  static constexpr float kDefaultStep = 10.f;
  static constexpr int kDefaultValue = 2;

  // The bar's fill in percent ("percent_reward_accumulate", default 0). It may pass 100:
  // a bar at 95 takes a step of 10 to 105; what is shown stops at 100.
  static float CurrentPercent();
  static void SetCurrentPercent(float value);
  // Hints the next claim grants ("Current_Value_RewardAccumulate", default 2).
  static int CurrentValueReward();
  static void SetCurrentValueReward(int value);

  // One step ("percent_add_reward_level", default 10) unless the bar is already full.
  static void AddCurrentPercent();
  // Draws what the full bar pays: "num_reward_accumulate" (1), or 2 with the chance
  // "percent_reward_3_accumulate" (10) in 101.
  static void RandomRewardValue();
  // Opens the claim box with the drawn value; actionClaimDone runs after a claim.
  static void ClaimReward(std::function<void()> actionClaimDone);
};
