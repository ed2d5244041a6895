/*
 * Offers hints either for a plain claim or for a watched video. After Setup, the caller picks one
 * of the three opening methods, which sets the buttons and the actionClaim callback. Both claim
 * handlers close the box, pay through GrantHints and then run that callback; only the video path
 * draws its amount. Closing runs moreActionOff at once and actionHide after the scale-out.
 */
#include "rewards/RewardRandom.h"
#include "engine/platform/PrefStore.h"
#include "ui/popups/RewardLuckyBox.h"

#include "core/DataManager.h"
#include "core/PathPrefabs.h"
#include "core/StringHelper.h"
#include "core/TimeManager.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "rewards/RewardServices.h"
#include "ui/popups/RewardPopups.h"

RewardLuckyBox* RewardLuckyBox::Setup() { return Open(instance, PathPrefabs::REWARDLUCKYBOX); }

void RewardLuckyBox::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  if (btnClaim) {
    btnClaim->onClick.Clear();
    btnClaim->onClick.AddListener(std::function<void()>([this] { OnClickClaim(); }));
  }
  if (btnWatchVideo) {
    btnWatchVideo->onClick.Clear();
    btnWatchVideo->onClick.AddListener(std::function<void()>([this] { OnClickWatchVideo(); }));
  }
}

void RewardLuckyBox::Offer(const ItemRewardLucky& item) {
  // The two buttons exclude each other: a drawn item with isWatchVideo set shows only the video
  // button.
  if (btnClaim) btnClaim->gameObject()->SetActive(!item.isWatchVideo);
  if (btnWatchVideo) btnWatchVideo->gameObject()->SetActive(item.isWatchVideo);
}

void RewardLuckyBox::ShowEndGame() {
  Offer(luckyData.GetItem());
  DataManager::SetTimeOpenRewardLucky(tv::Clock::Now());
  // The box instance is reused, so a callback left by an earlier in-level opening must be dropped
  // or it would run on this claim.
  actionClaim = nullptr;
  luckyPosition = LuckyPosition::EndGame;
  if (hintRandomObj) hintRandomObj->SetActive(true);
}

void RewardLuckyBox::ShowRewardNotEndGame(std::function<void()> onClaim) {
  Offer(luckyData.GetItem());
  // Unlike the other two openings, this one does not update the time of the last lucky box
  // opening.
  actionClaim = std::move(onClaim);
  luckyPosition = LuckyPosition::InGame;
  if (hintRandomObj) hintRandomObj->SetActive(true);
}

void RewardLuckyBox::ShowClaim() {
  (void)luckyData.GetItem();  // drawn as for any opening; the free claim is offered anyway
  if (btnClaim) btnClaim->gameObject()->SetActive(true);
  if (btnWatchVideo) btnWatchVideo->gameObject()->SetActive(false);
  DataManager::SetTimeOpenRewardLucky(tv::Clock::Now());
  actionClaim = nullptr;
  if (hintRandomObj) hintRandomObj->SetActive(false);
}

void RewardLuckyBox::OnClickClaim() {
  if (IsClosing()) return;
  CloseCurrentBox();
  tv::PrefStore::Grant grant;  // one commit for the whole grant
  GrantHints(1);
  if (actionClaim) actionClaim();
}

int RewardLuckyBox::DrawVideoHints() {
  // One number decides between the amounts. With the defaults 10 and 45, a draw of 9 gives 3
  // hints, 10 to 45 give 2, and 46 gives 1.
  const int r = RewardRandom::Range(0, 100);
  // The day is a span of 86400 seconds from the last maximum, not a calendar day: one paid at
  // 20:00 makes the next available at 20:00 the following day.
  if (TimeManager::SecondsSince(DataManager::TimeLastRandomMaxHint()) >= kDaySeconds) {
    // Calling this method uses up the daily maximum, so call it only when the result is really
    // paid, not to preview an amount.
    DataManager::SetTimeLastRandomMaxHint(tv::Clock::Now());
    return kMaxHints;
  }
  using Cfg = StringHelper::ConfigFirebase;
  if (r < RewardServices::Int(Cfg::PERCENT_3_LUCKY_BOX, 10)) return 3;
  if (r <= RewardServices::Int(Cfg::PERCENT_2_LUCKY_BOX, 45)) return 2;
  return 1;
}

void RewardLuckyBox::OnClickWatchVideo() {
  if (IsClosing()) return;
  tv::Ref<RewardLuckyBox> self(this);
  RewardServices::ShowRewarded(
      [self] {
        // Opened before the draw, so the date stored by DrawVideoHints falls within the same grant
        // as the hints.
        tv::PrefStore::Grant grant;  // one commit for the whole grant
        // The box may be gone when the video ends. Only its own members depend on self; the hints
        // are paid either way.
        if (self) self->CloseCurrentBox();
        tv::Log::Info("Claim watch ad");
        GrantHints(DrawVideoHints());
        if (self && self->actionClaim) self->actionClaim();
      },
      [] { NotifyMessage("s_AdFailed"); });
}

void RewardLuckyBox::ActionDoOff() {
  BaseBox::ActionDoOff();
  // This callback is kept after the call and runs again at the next close, until a caller replaces
  // it.
  if (moreActionOff) moreActionOff();
  ScaleOutPanel(kCloseSeconds, [this] {
    if (!actionHide) return;
    // Taken out and cleared before the call, so it runs once and may itself set a new actionHide
    // without losing it.
    auto fn = std::move(actionHide);
    actionHide = nullptr;
    fn();
  });
}

TOLVARY_COMPONENT(RewardLuckyBox, BaseBox,
    TV_FIELDS(btnClaim, btnWatchVideo, hintRandomObj, luckyData)
    TV_METHODS(OnClickClaim, OnClickWatchVideo));
