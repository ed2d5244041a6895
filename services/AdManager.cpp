/*
 * Connects the game's rewarded-video requests to the advert network. AdManager owns the policy: it
 * initialises once, checks the connection and a loaded video, then hands the success callback to
 * the provider and shows the video. The provider registers a listener with the network, and its
 * closed event, not the show call, runs that callback. A request therefore returns before the
 * reward is known.
 */
#include "services/AdManager.h"

#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr const char* kTag = "[Ad/Adivery] | ";

void LogEvent(const char* name) {
  // Without an analytics manager the event is dropped and the advert flow carries on.
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->Log(name);
}

}  // namespace

const char* ActionWatchVideoName(ActionWatchVideo a) {
  switch (a) {
    case ActionWatchVideo::AddHint_PopupMoreHint: return "AddHint_PopupMoreHint";
    case ActionWatchVideo::PassLevel: return "PassLevel";
    case ActionWatchVideo::LuckyReward_EndGame: return "LuckyReward_EndGame";
    case ActionWatchVideo::LuckyReward_InGame: return "LuckyReward_InGame";
    case ActionWatchVideo::AddHint_PopupWin: return "AddHint_PopupWin";
    case ActionWatchVideo::DoubleReward_DailyLogin: return "DoubleReward_DailyLogin";
    case ActionWatchVideo::SkipPopup: return "SkipPopup";
    case ActionWatchVideo::BGPopup: return "BGPopup";
    case ActionWatchVideo::RewardAccumulate: return "RewardAccumulate";
  }
  return "";
}

// ---- AdProvider_Adivery ------------------------------------------------------------

void AdProvider_Adivery::Init() {
  AdNetwork::Configure(kAppId);
  auto l = std::make_shared<AdNetworkListener>();
  // The handlers hold a tv::Ref and test it instead of capturing `this`, so an event that arrives
  // after the provider is gone is ignored.
  tv::Ref<AdProvider_Adivery> self(this);
  l->OnError.Add([self](const void* c, const AdError& e) { if (self) self->OnError(c, e); });
  l->OnInterstitialAdLoaded.Add([self](const void* c, const std::string& id) {
    if (self) self->OnInterstitialAdLoaded(c, id);
  });
  l->OnRewardedAdLoaded.Add([self](const void* c, const std::string& id) { if (self) self->OnRewardedLoaded(c, id); });
  l->OnRewardedAdClosed.Add([self](const void* c, const AdReward& r) { if (self) self->OnRewardedClosed(c, r); });
  *listener_ = l;  // the network only keeps it while this provider lives
  AdNetwork::AddListener(l);
}

void AdProvider_Adivery::Prepare() {
  PrepareInterstitial();
  PrepareRewarded();
}
void AdProvider_Adivery::PrepareInterstitial() { AdNetwork::PrepareInterstitialAd(kInterstitialId); }
void AdProvider_Adivery::PrepareRewarded() { AdNetwork::PrepareRewardedAd(kRewardedId); }
bool AdProvider_Adivery::IsRewardedAvailable() const { return AdNetwork::IsLoaded(kRewardedId); }
bool AdProvider_Adivery::IsInterstitialAvailable() const { return AdNetwork::IsLoaded(kInterstitialId); }

void AdProvider_Adivery::ShowRewarded() {
  // Does nothing when no video is loaded and tells the caller nothing, so AdManager checks
  // availability first to be able to run its fail callback.
  if (IsRewardedAvailable()) AdNetwork::Show(kRewardedId);
}

void AdProvider_Adivery::ShowInterstitial() {
  if (IsInterstitialAvailable()) AdNetwork::Show(kInterstitialId);
}

void AdProvider_Adivery::SetRewardAction(std::function<void()> action) { *rewardAction_ = std::move(action); }

void AdProvider_Adivery::OnRewardedLoaded(const void*, const std::string& placementId) {
  tv::Log::Info(std::string(kTag) + "OnRewardedLoaded " + placementId);
}

void AdProvider_Adivery::OnInterstitialAdLoaded(const void*, const std::string& placementId) {
  tv::Log::Info(std::string(kTag) + "OnInterstitialAdLoaded " + placementId);
}

void AdProvider_Adivery::OnRewardedClosed(const void*, const AdReward& reward) {
  tv::Log::Info(std::string(kTag) + "OnRewardedClosed " + reward.PlacementId +
                " IsRewarded=" + (reward.IsRewarded ? "true" : "false"));
  if (!reward.IsRewarded) return;
  LogEvent("Ad_Reward");
  // Kept after the call: the next video without a success callback pays the same way.
  auto action = *rewardAction_;
  // Calling a copy lets the action request another video: SetRewardAction then replaces the stored
  // function, not the one that is running.
  if (action) action();
}

void AdProvider_Adivery::OnError(const void*, const AdError& error) {
  tv::Log::Error(StringHelper::StringColor(std::string(kTag) + "OnError " + error.PlacementId + " " + error.Reason,
                                           ColorString::red));
}

// ---- AdManager -----------------------------------------------------------------------

void AdManager::Awake() {
  Manager<AdManager>::Awake();
  // A duplicate manager stops here and gets no provider; Init makes the same check, so it never
  // registers a second listener.
  if (!IsInstance()) return;
  // A provider already set in the field wins, then one on this object; a new one is added only
  // when both are absent.
  if (!ad_Adivery) ad_Adivery.Reset(GetComponent<AdProvider_Adivery>());
  if (!ad_Adivery && gameObject()) ad_Adivery.Reset(gameObject()->AddComponent<AdProvider_Adivery>());
}

void AdManager::Start() { Init(); }

void AdManager::Init() {
  // Start and ShowRewarded both call this, in either order. The flag is set only once the checks
  // pass, so a call made before the provider exists does not block a later one.
  if (*inited_ || !IsInstance() || !ad_Adivery) return;
  *inited_ = true;
  // The listener goes in before the two prepare calls, so their loaded and error events are heard.
  ad_Adivery->Init();
  ad_Adivery->PrepareInterstitial();
  ad_Adivery->PrepareRewarded();
}

void AdManager::ShowRewarded(std::function<void()> actionSuccess, std::function<void()> actionFail) {
  Init();  // a request in the very frame the manager was made
  LogEvent("Ad_Request");
  // Tested before availability, so a video that is already loaded is not shown offline either.
  if (!tv::Device::InternetReachable()) {
    GameHooks::Get().notifyMessage("s_NoConnect");
    return;
  }
  // There is no waiting for a load: a video still being prepared counts as unavailable and the
  // fail callback runs at once.
  if (ad_Adivery && ad_Adivery->IsRewardedAvailable()) {
    LogEvent("Ad_Show");
    // Stored before the show call, so the closed event finds this request's callback and not the
    // one from an earlier video.
    if (actionSuccess) ad_Adivery->SetRewardAction(std::move(actionSuccess));
    ad_Adivery->ShowRewarded();
  } else if (actionFail) {
    LogEvent("Ad_Fail");
    actionFail();
  }
}

TOLVARY_COMPONENT(AdProvider_Adivery, void);
TOLVARY_COMPONENT(AdManager, void, TV_FIELDS(ad_Adivery));
