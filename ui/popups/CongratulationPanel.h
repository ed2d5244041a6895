// The level-complete panel: the level's tip, the next-level button, a video for one hint, a
// share button and the accumulated-reward bar with its chest.
//
//   CongratulationPanel::Setup(Localization::Get("tips_level_" + std::to_string(IDQuestion)));
#pragma once
#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/BaseBox.h"

class CongratulationPanel : public BaseBox {
 public:
  static constexpr float kBarSeconds = 1.f;
  static constexpr float kChestScale = 1.25f;
  static constexpr float kChestPulseScale = 1.4f;
  static constexpr float kChestPulseSeconds = 0.25f;
  static inline tv::Ref<CongratulationPanel> instance;

  // ---- Scene values ----
  tv::Ref<tv::Text> txtTips;
  tv::Ref<tv::Button> btNextLevel, btWatchAds;
  tv::Ref<tv::Button> shareBtn, shareNoHintBtn;
  std::vector<tv::Ref<tv::GameObject>> humansObj;
  tv::Ref<tv::Text> valuePercentReward_Txt;
  tv::Ref<tv::Image> valueBarPercentReward_Img;
  tv::Ref<tv::Button> rewardBtn;
  tv::Ref<tv::Transform> boxRewardObj;
  tv::Ref<tv::GameObject> effectFullPercentReward, handObj;

  // ---- State ----
  tv::TweenRef rewardBardTween;
  bool isSetedPos = false;
  tv::Vec3 posFirstNextLevel, posFirstWatchAds;

  // Builds the panel under the home scene's popup parent on first use, shows it with `tips`.
  static CongratulationPanel* Setup(const std::string& tips);
  void InitData(const std::string& tips);

  void OnClickNextLevel();
  void OnClickWatchVideo();
  // The bar as stored; a full bar becomes claimable.
  void CheckCanClaimRewardAccumulate();

  void OnStart() override;
  void ActionDoOff() override;

 private:
  void SetUpFirst();
  void SetUpShare();
  void SetBar(float percent);
  void ResetChest();
  void SwapButtons();
};
