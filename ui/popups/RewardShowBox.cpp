/*
 * Offers a reward of hints as it stands, or doubled for a watched video. The caller opens the box
 * with Setup, which wires the buttons, and then sets the amount and the callback with Show. Either
 * claim closes the box, pays through GrantHints and runs actionClaimDone last.
 */
#include "ui/popups/RewardShowBox.h"
#include "engine/platform/PrefStore.h"

#include "core/PathPrefabs.h"
#include "engine/core/TypeRegistry.h"
#include "rewards/RewardServices.h"
#include "ui/popups/RewardPopups.h"

RewardShowBox* RewardShowBox::Setup() {
  RewardShowBox* box = Open(instance, PathPrefabs::REWARD_SHOW_BOX);
  if (!box) return nullptr;
  if (box->claimNowBtn) {
    // Setup runs for every opening of the same instance, so old listeners are removed before the
    // new one is added.
    box->claimNowBtn->onClick.Clear();
    box->claimNowBtn->onClick.AddListener(std::function<void()>([box] { box->ClaimNow(); }));
  }
  if (box->claimVideoBtn) {
    box->claimVideoBtn->onClick.Clear();
    box->claimVideoBtn->onClick.AddListener(std::function<void()>([box] { box->ClaimVideo(); }));
  }
  return box;
}

void RewardShowBox::Show(int value, std::function<void()> done) {
  valueReward = value;
  actionClaimDone = std::move(done);
  if (valueRewardTxt) valueRewardTxt->SetText(RewardNumber(value));
  // For a value of 2 the labels read 2 and 4; the second must agree with the doubling in
  // ClaimVideo.
  if (valueVideoTxt) valueVideoTxt->SetText(RewardNumber(value * 2));
}

void RewardShowBox::ClaimNow() {
  if (IsClosing()) return;
  CloseCurrentBox();
  tv::PrefStore::Grant grant;  // one commit for the whole grant
  GrantHints(valueReward);
  if (actionClaimDone) actionClaimDone();
}

void RewardShowBox::ClaimVideo() {
  if (IsClosing()) return;
  tv::Ref<RewardShowBox> self(this);
  RewardServices::ShowRewarded(
      [self] {
        if (!self) return;
        tv::PrefStore::Grant grant;  // one commit for the whole grant
        self->CloseCurrentBox();
        // The doubled amount stays in valueReward, so actionClaimDone sees what was really paid.
        // Show must set the value again before the next offer, or 2 would become 4 and then 8.
        self->valueReward *= 2;
        GrantHints(self->valueReward);
        if (self->actionClaimDone) self->actionClaimDone();
      },
      [self] {
        // After a failed video nothing is paid and the box remains until yes is pressed on the
        // notice; self is tested again because the box may have gone by then.
        NotifyMessage("s_AdFailed", [self] {
          if (self) self->CloseCurrentBox();
        });
      });
}

void RewardShowBox::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(RewardShowBox, BaseBox,
    TV_FIELDS(valueRewardTxt, valueVideoTxt, claimNowBtn, claimVideoBtn)
    TV_METHODS(ClaimNow, ClaimVideo));
