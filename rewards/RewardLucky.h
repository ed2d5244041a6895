// The lucky rewards between levels: the weighted table of what the lucky box offers, and the
// lucky button that slides into a level once enough time has passed since its last claim.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

struct ItemRewardLucky {
  int valueKey = 0;          // not read by the game
  bool isWatchVideo = false; // this outcome offers the video instead of the free claim
  int chance = 0;            // 0..99: entry 0 is drawn with (chance + 1) in 100
};

struct RewardLuckyData {
  std::vector<ItemRewardLucky> lsItem;
  // Entry 0 when a draw in [0, 99] is at most its chance, else entry 1 (an empty table
  // gives a free claim).
  ItemRewardLucky GetItem() const;
};

TOLVARY_STRUCT(ItemRewardLucky, TV_FIELDS(valueKey, isWatchVideo, chance));
TOLVARY_STRUCT(RewardLuckyData, TV_FIELDS(lsItem));

// The in-level lucky button. Built from "UI/RewardLuckyGame" over the level area the first
// time a level starts (see Instance()).
class RewardLuckyGame : public tv::Component {
 public:
  static constexpr const char* kTemplate = "UI/RewardLuckyGame";
  static constexpr int kNeverOnQuestion = 88;
  static constexpr float kSlideSeconds = 0.6f;
  static constexpr float kHandWaitSeconds = 0.5f;
  static constexpr float kHandSeconds = 1.f;
  static constexpr float kSlideFromX = 600.f;
  // The hand slides in above the button's label and stops with its fingertip on the button's
  // side, so the label stays readable (the button sits at x 400, 150 wide; the label under it).
  static inline const tv::Vec3 kHandStart{65, 30, 0};
  static constexpr float kHandEndX = 265.f;

  // ---- Scene values ----
  tv::Ref<tv::Button> rewardBtn;
  tv::Ref<tv::Transform> rewardObj, boxObj, handObj;

  // The button in play; `create` builds it under the level area when there is none.
  static RewardLuckyGame* Instance(bool create = true);

  // Remote settings.
  static float LEVEL_SHOW_REWARD();   // "level_show_reward_in_level", 8
  static float TIME_APPEAR_REWARD();  // "time_appear_reward_in_level", 3.5 s
  static float DELAY_SHOW_REWARD();   // "delay_show_reward_in_level", 210 s
  // The last in-level claim (text date; a day ago when absent).
  static tv::DateTime LAST_TIME_REWARDED();
  static void SetLAST_TIME_REWARDED(const tv::DateTime& value);

  // A level starts: hidden, and the slide-in timed when the button is due.
  void InitState();
  void ShowReward();
  // Stops the pending timers.
  void LeaveLevel();
  // A claim through the button (run by the lucky box).
  void ClaimReward();
  bool Shown() const { return rewardObj && rewardObj->gameObject()->activeSelf(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Runtime {
    bool hasRest = false;
    tv::Vec3 rest;  // where the button stands when it is in
  };
  tv::RuntimeOnly<Runtime> rt_;
  static inline tv::Ref<RewardLuckyGame> instance_;
};
