/*
 * Shows the result of a finished level and drives the accumulated reward bar, the hint offers and
 * the way to the next level. One panel is reused, so OnStart sets up the share button, figure,
 * chest, bar and button places again at each opening. The stored percentage moves on at once and
 * the bar tween only displays it; when it is full, the chest gets a pulse and a claim listener.
 * Callbacks that touch the panel after a share, an ad or a claim hold a tv::Ref, as they may
 * finish after it is gone.
 */
#include "rewards/RewardRandom.h"
#include "engine/platform/PrefStore.h"
#include "ui/popups/CongratulationPanel.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/PathPrefabs.h"
#include "core/StringHelper.h"
#include "core/TimeManager.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "localization/Localization.h"
#include "rewards/RewardAccumulate.h"
#include "rewards/RewardServices.h"
#include "ui/HomeScene.h"
#include "ui/popups/PopupParent.h"
#include "ui/popups/RewardPopups.h"

namespace {
using Cfg = StringHelper::ConfigFirebase;
constexpr float kCloseSeconds = 0.5f;

bool CanShareForHint() {
  return RewardServices::Bool(Cfg::ON_OFF_SHARE_ADD_HINT, false) &&
         TimeManager::SecondsSince(DataManager::TimeLastShareAddHint()) >=
             DataManager::TimeDelayShareAddHint;
}

// Without a home scene, done is dropped, so no hint is granted.
void Share(std::function<void()> done) {
  if (HomeScene* home = HomeScene::Instance()) home->OnClickShare(std::move(done));
  else tv::Log::Info("[Rewards] | no home scene to share from");
}

void SetShown(tv::Component* c, bool on) {
  if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
}  // namespace

CongratulationPanel* CongratulationPanel::Setup(const std::string& tips) {
  // Read before Open, which fills instance; afterwards a first opening could not be told from a
  // later one.
  const bool first = !instance;
  CongratulationPanel* panel = Open(instance, PathPrefabs::PANEL_CONGRATULATION, PopupParent());
  if (!panel) return nullptr;
  if (first) panel->SetUpFirst();
  panel->InitData(tips);
  return panel;
}

void CongratulationPanel::InitData(const std::string& tips) {
  if (txtTips) txtTips->SetText(tips);
}

void CongratulationPanel::SetUpFirst() {
  actionBoxAppearDone = [this] {
    // The places are taken once, after the opening animation. A later opening may have swapped the
    // buttons, and recording again would save the swapped places as the original ones.
    if (isSetedPos) return;
    if (btNextLevel) posFirstNextLevel = btNextLevel->transform()->localPosition();
    if (btWatchAds) posFirstWatchAds = btWatchAds->transform()->localPosition();
    isSetedPos = true;
  };
  if (btNextLevel) {
    btNextLevel->onClick.Clear();
    btNextLevel->onClick.AddListener(std::function<void()>([this] { OnClickNextLevel(); }));
  }
  if (btWatchAds) {
    btWatchAds->onClick.Clear();
    btWatchAds->onClick.AddListener(std::function<void()>([this] { OnClickWatchVideo(); }));
  }
}

void CongratulationPanel::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  SetUpShare();

  if (!humansObj.empty()) {
    const int pick = RewardRandom::Range(0, static_cast<int>(humansObj.size()));
    for (int i = 0; i < static_cast<int>(humansObj.size()); ++i)
      if (humansObj[i]) humansObj[i]->SetActive(i == pick);
  }

  // Must come before the bar is set up: it kills the fill tween of the previous opening, which
  // could otherwise keep writing over the new state.
  ResetChest();

  if (DataManager::GetHighestLevelUnlocked() > DataManager::CurrentLevel()) {
    CheckCanClaimRewardAccumulate();  // a replay adds nothing
  } else {
    // Both values are needed for the animation: from 80 to 105 the bar runs from 80 and stops at
    // the cap of 100. If p0 is already 100, an unclaimed chest is waiting and there is nothing to
    // animate.
    const float p0 = RewardAccumulate::CurrentPercent();
    RewardAccumulate::AddCurrentPercent();
    const float p1 = RewardAccumulate::CurrentPercent();
    if (p0 >= 100.f) {
      CheckCanClaimRewardAccumulate();
    } else {
      SetBar(p0);
      rewardBardTween = tv::Tweens::Float(this, p0, std::min(p1, 100.f), kBarSeconds, [this](float v) { SetBar(v); })
                            .OnComplete([this] {
                              if (RewardAccumulate::CurrentPercent() >= 100.f) {
                                if (effectFullPercentReward) effectFullPercentReward->SetActive(true);
                                // Runs only when this fill reached 100, so a chest left unclaimed
                                // from an earlier level does not draw its value again here.
                                RewardAccumulate::RandomRewardValue();
                              }
                              CheckCanClaimRewardAccumulate();
                            });
    }
  }
  SwapButtons();
}

void CongratulationPanel::SetUpShare() {
  if (CanShareForHint()) {
    SetShown(shareBtn.get(), true);
    SetShown(shareNoHintBtn.get(), false);
    if (shareBtn) {
      shareBtn->onClick.Clear();
      tv::Ref<CongratulationPanel> self(this);
      shareBtn->onClick.AddListener(std::function<void()>([self] {
        Share([self] {
          // The hint and the new share time fall in the same scope. The time is stored even if the
          // panel is gone, so the delay counts from this share.
          tv::PrefStore::Grant grant;  // one commit for the whole grant
          GrantHints(1);
          if (self) SetShown(self->shareBtn.get(), false);
          DataManager::SetTimeLastShareAddHint(tv::Clock::Now());
        });
      }));
    }
  } else {
    SetShown(shareBtn.get(), false);
    SetShown(shareNoHintBtn.get(), true);
    if (shareNoHintBtn) {
      shareNoHintBtn->onClick.Clear();
      shareNoHintBtn->onClick.AddListener(std::function<void()>([] {
        Share([] { tv::Log::Info("Share Success"); });
      }));
    }
  }
}

void CongratulationPanel::ResetChest() {
  if (effectFullPercentReward) effectFullPercentReward->SetActive(false);
  if (boxRewardObj) {
    // The pulse loops without end, so it has to be killed before the scale is put back.
    tv::Tweens::Kill(boxRewardObj.get());
    boxRewardObj->SetLocalScale({kChestScale, kChestScale, kChestScale});
  }
  rewardBardTween.Kill();
  if (handObj) handObj->SetActive(false);
}

void CongratulationPanel::SetBar(float percent) {
  const float shown = std::clamp(percent, 0.f, 100.f);
  // The cast cuts the fraction: 99.6 reads 99% while the bar fills to 0.996, so 100% appears only
  // when the bar is really full.
  if (valuePercentReward_Txt) valuePercentReward_Txt->SetText(LocalFigures(std::to_string(static_cast<int>(shown)) + "%"));
  if (valueBarPercentReward_Img) valueBarPercentReward_Img->fillAmount = shown / 100.f;
}

void CongratulationPanel::CheckCanClaimRewardAccumulate() {
  const float p = RewardAccumulate::CurrentPercent();
  if (p < 100.f) {
    SetBar(p);
    return;
  }
  SetBar(100.f);
  if (boxRewardObj) {
    tv::Tweens::Kill(boxRewardObj.get());
    boxRewardObj->SetLocalScale({kChestScale, kChestScale, kChestScale});
    tv::Tweens::Scale(boxRewardObj.get(), kChestPulseScale, kChestPulseSeconds)
        .SetLoops(-1, tv::LoopType::Yoyo)
        .SetUpdate(true);
  }
  if (handObj) handObj->SetActive(true);
  if (!rewardBtn) return;
  rewardBtn->onClick.Clear();
  tv::Ref<CongratulationPanel> self(this);
  rewardBtn->onClick.AddListener(std::function<void()>([self] {
    if (!self) return;
    self->rewardBardTween.Kill();
    RewardAccumulate::ClaimReward([self] {
      // The stored percentage is reset even when the panel is gone; only the display below depends
      // on self.
      RewardAccumulate::SetCurrentPercent(0.f);
      if (!self) return;
      self->SetBar(0.f);
      if (self->rewardBtn) self->rewardBtn->onClick.Clear();
      if (self->handObj) self->handObj->SetActive(false);
      if (tv::Transform* chest = self->boxRewardObj.get()) {
        tv::Tweens::Kill(chest);
        chest->SetLocalScale({kChestScale, kChestScale, kChestScale});
      }
    });
  }));
}

void CongratulationPanel::SwapButtons() {
  // Until the first opening animation has recorded the places there is nothing to swap with, so
  // the first opening keeps the authored layout.
  if (!isSetedPos || !btNextLevel || !btWatchAds) return;
  const int delay = RewardServices::Int(Cfg::DELAY_LEVEL_MIX_BUTTON_NEXT, 5);
  // With a delay of 5, levels 5 and 10 swap and level 7 does not. The test for 0 comes first to
  // keep the remainder from dividing by zero.
  const bool swap = RewardServices::Bool(Cfg::ON_OFF_MIX_BUTTON_NEXT, true) && delay != 0 &&
                    DataManager::CurrentLevel() % delay == 0;
  // Both places are written in either case, which also undoes a swap left from the last opening.
  btWatchAds->transform()->SetLocalPosition(swap ? posFirstNextLevel : posFirstWatchAds);
  btNextLevel->transform()->SetLocalPosition(swap ? posFirstWatchAds : posFirstNextLevel);
}

void CongratulationPanel::OnClickNextLevel() {
  if (IsClosing()) return;
  if (GameController* gc = GameController::Instance()) gc->NextLevel();
  CloseCurrentBox();
}

void CongratulationPanel::OnClickWatchVideo() {
  if (IsClosing()) return;
  tv::Ref<CongratulationPanel> self(this);
  RewardServices::ShowRewarded(
      [] {
        // The panel stays open after the hint; only a failed ad leads to closing, through the
        // message's action.
        tv::Log::Info("Claim watch ad");
        GrantHints(1);
      },
      [self] {
        NotifyMessage("s_TryAgain", [self] {
          if (self) self->CloseCurrentBox();
        });
      });
}

void CongratulationPanel::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(CongratulationPanel, BaseBox,
    TV_FIELDS(txtTips, btNextLevel, btWatchAds, shareBtn, shareNoHintBtn, humansObj,
        valuePercentReward_Txt, valueBarPercentReward_Img, rewardBtn, boxRewardObj,
        effectFullPercentReward, handObj)
    TV_METHODS(OnClickNextLevel, OnClickWatchVideo));
