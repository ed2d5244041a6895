// Rewarded videos: the one facade every reward-for-a-video goes through.
//
//   AdManager::Instance()->ShowRewarded([] { /* grant */ }, [] { ConfirmBox::Notify("s_AdFailed"); });
//
// ShowRewarded logs "Ad_Request"; offline it shows the "s_NoConnect" message and calls
// neither callback; with a loaded video it logs "Ad_Show", keeps the success callback (a
// missing one leaves the previous in place) and shows the video; else it logs "Ad_Fail" and
// calls the fail callback (when given). The success callback runs when the network reports the
// video watched to the reward; a video closed early calls nothing.
//
// Interstitials are prepared at start-up but never shown by the game.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Managers.h"
#include "engine/core/Object.h"
#include "services/AdNetwork.h"

// Why a video is watched (the reasons of the rewarded videos, also in the play report).
enum class ActionWatchVideo : int {
  AddHint_PopupMoreHint = 0,
  PassLevel = 2,
  LuckyReward_EndGame = 3,
  LuckyReward_InGame = 4,
  AddHint_PopupWin = 5,
  DoubleReward_DailyLogin = 6,
  SkipPopup = 7,
  BGPopup = 8,
  RewardAccumulate = 9,
};
const char* ActionWatchVideoName(ActionWatchVideo a);

// The adapter over the advert network.
class AdProvider_Adivery : public tv::Component {
 public:
  // Build settings: the network's application id and the two placements.
  static constexpr const char* kAppId = "7c3e9a52-4f1d-4b8e-9a63-2d5f0c8e1b47";
  static constexpr const char* kInterstitialId = "e1b8d6f3-0a2c-4e57-8d91-6f4a3c2b9e05";
  static constexpr const char* kRewardedId = "3a9f2c7e-5b8d-4c16-a0e4-9d7b1f6c2a83";

  // The network's event listener, and the success callback of the video being shown.
  std::shared_ptr<AdNetworkListener>& listener() { return *listener_; }
  const std::function<void()>& rewardAction() const { return *rewardAction_; }

  void Init();
  void Prepare();
  void PrepareInterstitial();
  void PrepareRewarded();
  bool IsRewardedAvailable() const;
  bool IsInterstitialAvailable() const;
  void ShowRewarded();
  void ShowInterstitial();
  void SetRewardAction(std::function<void()> action);

  void OnRewardedLoaded(const void* caller, const std::string& placementId);
  void OnInterstitialAdLoaded(const void* caller, const std::string& placementId);
  void OnRewardedClosed(const void* caller, const AdReward& reward);
  void OnError(const void* caller, const AdError& error);

 private:
  tv::RuntimeOnly<std::shared_ptr<AdNetworkListener>> listener_;
  tv::RuntimeOnly<std::function<void()>> rewardAction_;
};

class AdManager : public Manager<AdManager> {
 public:
  // The provider, added to this object when it becomes the instance.
  tv::Ref<AdProvider_Adivery> ad_Adivery;

  void ShowRewarded(std::function<void()> actionSuccess, std::function<void()> actionFail);
  // The provider's Init, then an interstitial and a rewarded video are prepared (once).
  void Init() override;

  void Awake() override;
  void Start() override;

 private:
  tv::RuntimeOnly<bool> inited_;
};
