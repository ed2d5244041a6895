// The rewarded and interstitial video network, as the game's advert provider talks to it.
//
// On the desktop there is no real network: this stand-in speaks the same operations and
// events. It is configured with an application id, prepares a placement (a load that takes
// LoadSeconds of real time), says whether a placement is loaded, and shows it as a full-screen
// "video" overlay above everything (template "UI/AdVideoOverlay": a calm moving picture, a
// countdown of VideoSeconds, and a close button). Closing before the countdown ends gives no
// reward. Its listener events are error (placement id, reason), interstitial loaded, rewarded
// loaded and rewarded closed (with the watched-to-reward flag).
//
// A placement's video stays loaded while it plays and is used up when it closes; the network
// then loads the next one by itself. A failed load is tried again every RetrySeconds.
//
// The simulation mode lets every branch be played:
//   ok       videos load after the short delay
//   nofill   loads fail with "no fill" (and a loaded video is dropped): the game sees no video
//   offline  the device reports no network (tv::Device reachability), loads fail with "network"
// Set by SetAdSimulation (the play-script "ads" line, --ads), or the environment TOLVARY_ADS.
// TOLVARY_AD_SECONDS sets the countdown, TOLVARY_AD_LOAD_SECONDS the load delay.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class AdSimulation { Ok, NoFill, Offline };

// "ok", "nofill", "offline" (case-insensitive); false for anything else.
bool ParseAdSimulation(const std::string& mode, AdSimulation* out);
const char* AdSimulationName(AdSimulation mode);
// Switches the simulation; an unknown mode is logged and changes nothing.
void SetAdSimulation(const std::string& mode);

struct AdError {
  std::string PlacementId;
  std::string Reason;
};

struct AdReward {
  std::string PlacementId;
  bool IsRewarded = false;
};

// A list of handlers, called with the network as the caller.
template <class Arg>
class AdEvent {
 public:
  using Handler = std::function<void(const void* caller, Arg arg)>;
  int Add(Handler h) {
    handlers_.push_back({next_, std::move(h)});
    return next_++;
  }
  void Remove(int id) {
    for (size_t i = 0; i < handlers_.size(); ++i)
      if (handlers_[i].first == id) { handlers_.erase(handlers_.begin() + static_cast<long>(i)); return; }
  }
  // Handlers may add or remove handlers: a copy is called.
  void Raise(const void* caller, Arg arg) const {
    auto copy = handlers_;
    for (auto& h : copy) if (h.second) h.second(caller, arg);
  }
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};

class AdNetworkListener {
 public:
  AdEvent<const AdError&> OnError;
  AdEvent<const std::string&> OnInterstitialAdLoaded;
  AdEvent<const std::string&> OnRewardedAdLoaded;
  AdEvent<const AdReward&> OnRewardedAdClosed;
};

class AdVideoOverlay;

class AdNetwork {
 public:
  static constexpr float kDefaultVideoSeconds = 5.f;
  static constexpr float kDefaultLoadSeconds = 1.f;
  static constexpr float kRetrySeconds = 5.f;
  static constexpr const char* kOverlayTemplate = "UI/AdVideoOverlay";

  // ---- The network's operations ----
  static void Configure(const std::string& appId);
  static bool IsConfigured();
  static void PrepareInterstitialAd(const std::string& placementId);
  static void PrepareRewardedAd(const std::string& placementId);
  static bool IsLoaded(const std::string& placementId);
  // Shows the placement's video when it is loaded and no video is playing; else nothing.
  static void Show(const std::string& placementId);
  // The network keeps the listener only while someone else holds it.
  static void AddListener(const std::shared_ptr<AdNetworkListener>& listener);

  // ---- Settings ----
  static void SetSimulation(AdSimulation mode);
  static AdSimulation Simulation();
  static void SetVideoSeconds(float seconds);
  static float VideoSeconds();
  static void SetLoadSeconds(float seconds);
  static float LoadSeconds();
  // Reads TOLVARY_ADS, TOLVARY_AD_SECONDS and TOLVARY_AD_LOAD_SECONDS.
  static void ApplyEnvironment();

  // ---- State (tests, dev tools) ----
  static bool IsShowing();
  static AdVideoOverlay* CurrentVideo();
  // Placements forgotten, settings back to their defaults, listeners dropped (tests).
  static void ResetForTests();

  // Called by the overlay when the player closes it.
  static void VideoClosed(const std::string& placementId, bool rewarded);
};
