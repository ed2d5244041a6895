// The claim of the full accumulated-reward bar: take the hints now, or watch a video for twice
// as many.
#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/BaseBox.h"

class RewardShowBox : public BaseBox {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<RewardShowBox> instance;

  // ---- Scene values ----
  tv::Ref<tv::Text> valueRewardTxt, valueVideoTxt;  // valueVideoTxt (optional): the doubled amount
  tv::Ref<tv::Button> claimNowBtn, claimVideoBtn;

  // ---- State ----
  int valueReward = 0;
  std::function<void()> actionClaimDone;

  static RewardShowBox* Setup();
  void Show(int value, std::function<void()> done);
  using BaseBox::Show;
  void ClaimNow();
  void ClaimVideo();

  void ActionDoOff() override;
};
