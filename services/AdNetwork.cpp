/*
 * Simulates an advert network whose placements move from Empty through Loading to Loaded or
 * Failed. All state sits in one process-wide record returned by N(), shared by the public
 * functions and a per-frame system. Prepare starts a load, the system's Update counts it down, and
 * FinishLoad settles it and raises events to the live listeners. Show hands a Loaded placement to
 * the overlay, which reports back through VideoClosed; that frees the video slot and starts the
 * next load. Configure must run before a placement is prepared, or the request ends in an error
 * event.
 */
#include "services/AdNetwork.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "services/AdVideoOverlay.h"

namespace {

enum class Kind { Interstitial, Rewarded };
enum class State { Empty, Loading, Loaded, Showing, Failed };

struct Placement {
  Kind kind = Kind::Rewarded;
  State state = State::Empty;
  double wait = 0;           // real seconds until the load (or retry) finishes
  bool reportedFailure = false;  // an error was sent for this streak of failed loads
};

struct Network {
  std::string appId;
  bool configured = false;
  std::map<std::string, Placement> placements;
  // Weak, so registering here does not prolong a listener's life; LiveListeners drops the expired
  // ones.
  std::vector<std::weak_ptr<AdNetworkListener>> listeners;
  // Doubles as the "a video is playing" flag: Show refuses while it is set.
  tv::Ref<AdVideoOverlay> video;
  AdSimulation mode = AdSimulation::Ok;
  float videoSeconds = AdNetwork::kDefaultVideoSeconds;
  float loadSeconds = AdNetwork::kDefaultLoadSeconds;
};

// Built on first use, so it is ready whichever function is called first.
Network& N() {
  static Network n;
  return n;
}

// Only the address matters: handlers get it as an opaque sender that stays the same for the whole
// run.
const void* Caller() { return &N(); }

// Returns strong references in a separate list. A listener therefore outlives the event being
// raised, and a handler may call AddListener without disturbing the caller's loop.
std::vector<std::shared_ptr<AdNetworkListener>> LiveListeners() {
  std::vector<std::shared_ptr<AdNetworkListener>> out;
  auto& ls = N().listeners;
  ls.erase(std::remove_if(ls.begin(), ls.end(), [](auto& w) { return w.expired(); }), ls.end());
  for (auto& w : ls)
    if (auto s = w.lock()) out.push_back(s);
  return out;
}

void RaiseError(const std::string& id, const std::string& reason) {
  AdError e{id, reason};
  for (auto& l : LiveListeners()) l->OnError.Raise(Caller(), e);
}

void StartLoad(const std::string& id, Placement& p, double delay) {
  p.state = State::Loading;
  p.wait = delay;
}

// A load has finished its wait: it succeeds or fails by the simulation and the network.
void FinishLoad(const std::string& id, Placement& p) {
  std::string reason;
  // Reachability is tested first, so with no connection the reason is "network" even in NoFill
  // mode.
  if (!tv::Device::InternetReachable()) reason = "network: no connection";
  else if (N().mode == AdSimulation::NoFill) reason = "no fill: no video to show right now";
  if (!reason.empty()) {
    // The retry is set up before the error goes out, so a handler already sees the placement as
    // Failed.
    p.state = State::Failed;
    p.wait = AdNetwork::kRetrySeconds;
    // One error per streak: with the default times, loads failing at 1, 6 and 11 seconds report
    // only the first. A successful load or a switch to Ok arms the report again.
    if (!p.reportedFailure) {
      p.reportedFailure = true;
      RaiseError(id, reason);
    }
    return;
  }
  // Set before the events, so a handler may call IsLoaded or Show straight away.
  p.state = State::Loaded;
  p.reportedFailure = false;
  for (auto& l : LiveListeners()) {
    if (p.kind == Kind::Rewarded) l->OnRewardedAdLoaded.Raise(Caller(), id);
    else l->OnInterstitialAdLoaded.Raise(Caller(), id);
  }
}

// Counts down loads and retries on real time (the game may be paused).
class AdNetworkSystem final : public tv::System {
 public:
  void Update() override {
    const double dt = tv::Time::unscaledDeltaTime;
    // Ids are collected first because FinishLoad raises events, and a handler that prepares or
    // clears placements would change the map during the loop.
    std::vector<std::string> due;
    for (auto& [id, p] : N().placements) {
      // The other states have no running wait.
      if (p.state != State::Loading && p.state != State::Failed) continue;
      p.wait -= dt;
      if (p.wait <= 0) due.push_back(id);
    }
    for (const std::string& id : due) {
      auto it = N().placements.find(id);
      // A handler for an earlier id may have cleared the placements.
      if (it == N().placements.end()) continue;
      // A retry has already served its wait, so it loads with no further delay and settles in this
      // same frame: 5 seconds after the failure, not 5 plus the load time.
      if (it->second.state == State::Failed) StartLoad(id, it->second, 0);
      FinishLoad(id, it->second);
    }
  }
  // The scene is being torn down: the placements go with it; settings stay.
  void Reset() override {
    N().placements.clear();
    N().video.Reset();
  }
  int Order() const override { return 150; }
};

// The static initialiser runs once, so repeated calls from Configure and Prepare still register a
// single system.
void EnsureSystem() {
  static AdNetworkSystem* system = [] {
    auto* s = new AdNetworkSystem();  // lives for the whole run, like the world
    tv::World::Get().AddSystem(s);
    return s;
  }();
  (void)system;
}

void Prepare(const std::string& id, Kind kind) {
  EnsureSystem();
  // Checked before the id, so an empty id on an unconfigured network reports the missing
  // application id.
  if (!N().configured) {
    RaiseError(id, "not configured: no application id");
    return;
  }
  if (id.empty()) {
    RaiseError(id, "empty placement id");
    return;
  }
  // Creates the placement in the Empty state when the id is new.
  Placement& p = N().placements[id];
  p.kind = kind;
  // Repeated calls do not restart a load or discard a video. A Failed placement does start again
  // here, swapping the rest of its retry wait for the load delay.
  if (p.state == State::Loading || p.state == State::Loaded || p.state == State::Showing) return;
  StartLoad(id, p, N().loadSeconds);
}

float EnvSeconds(const char* name, float def) {
  const char* v = std::getenv(name);
  if (!v || !*v) return def;
  char* end = nullptr;
  double d = std::strtod(v, &end);
  // Rejects text with no number, trailing characters ("5s"), negatives and values over 600.
  // Writing !(d >= 0) instead of d < 0 also catches "nan", which strtod accepts.
  if (end == v || *end != '\0' || !(d >= 0) || d > 600) {
    tv::Log::Warning(std::string("[Ad/Adivery] | ignoring ") + name + ": not a number of seconds");
    return def;
  }
  return static_cast<float>(d);
}

}  // namespace

bool ParseAdSimulation(const std::string& mode, AdSimulation* out) {
  std::string m;
  // The cast matters: tolower is undefined for negative char values.
  for (char c : mode) m += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  AdSimulation v;
  if (m == "ok") v = AdSimulation::Ok;
  else if (m == "nofill") v = AdSimulation::NoFill;
  else if (m == "offline") v = AdSimulation::Offline;
  else return false;
  // out may be null when the caller only wants the check; on failure it is left untouched.
  if (out) *out = v;
  return true;
}

const char* AdSimulationName(AdSimulation mode) {
  switch (mode) {
    case AdSimulation::Ok: return "ok";
    case AdSimulation::NoFill: return "nofill";
    case AdSimulation::Offline: return "offline";
  }
  return "ok";
}

void SetAdSimulation(const std::string& mode) {
  AdSimulation m;
  if (!ParseAdSimulation(mode, &m)) {
    tv::Log::Warning("[Ad/Adivery] | unknown advert simulation '" + mode + "' (ok, nofill, offline)");
    return;
  }
  AdNetwork::SetSimulation(m);
}

void AdNetwork::Configure(const std::string& appId) {
  EnsureSystem();
  N().appId = appId;
  // An empty id switches the network back to unconfigured, but existing placements stay.
  N().configured = !appId.empty();
}

bool AdNetwork::IsConfigured() { return N().configured; }

void AdNetwork::PrepareInterstitialAd(const std::string& placementId) { Prepare(placementId, Kind::Interstitial); }
void AdNetwork::PrepareRewardedAd(const std::string& placementId) { Prepare(placementId, Kind::Rewarded); }

bool AdNetwork::IsLoaded(const std::string& placementId) {
  auto it = N().placements.find(placementId);
  return it != N().placements.end() && (it->second.state == State::Loaded || it->second.state == State::Showing);
}

void AdNetwork::Show(const std::string& placementId) {
  auto it = N().placements.find(placementId);
  if (it == N().placements.end() || it->second.state != State::Loaded) return;
  if (N().video) return;  // one video at a time
  tv::GameObject* g = tv::Templates::Instantiate(kOverlayTemplate, nullptr);
  AdVideoOverlay* v = g ? g->GetComponent<AdVideoOverlay>() : nullptr;
  // The placement stays Loaded on this path, so a later Show can try again.
  if (!v) {
    if (g) tv::Destroy(g);
    RaiseError(placementId, "cannot show: the video player is missing");
    return;
  }
  if (auto* canvas = g->GetComponent<tv::Canvas>()) canvas->sortingOrder = AdVideoOverlay::kSortingOrder;
  it->second.state = State::Showing;
  N().video.Reset(v);
  v->Begin(placementId, it->second.kind == Kind::Rewarded, N().videoSeconds);
}

void AdNetwork::VideoClosed(const std::string& placementId, bool rewarded) {
  // Freed before the event is raised, so a handler may show another loaded placement at once.
  N().video.Reset();
  auto it = N().placements.find(placementId);
  // The placements were cleared while the video was up: no reload and no close event.
  if (it == N().placements.end()) return;
  Placement& p = it->second;
  const Kind kind = p.kind;
  // Used up; the next one starts loading at once.
  StartLoad(placementId, p, N().loadSeconds);
  // An interstitial closes without an event. A rewarded video always reports, with the flag false
  // if it was closed early.
  if (kind != Kind::Rewarded) return;
  AdReward reward{placementId, rewarded};
  for (auto& l : LiveListeners()) l->OnRewardedAdClosed.Raise(Caller(), reward);
}

void AdNetwork::AddListener(const std::shared_ptr<AdNetworkListener>& listener) {
  // There is no duplicate check: a listener added twice receives each event twice.
  if (listener) N().listeners.push_back(listener);
}

void AdNetwork::SetSimulation(AdSimulation mode) {
  N().mode = mode;
  if (mode == AdSimulation::Offline) tv::Device::SetInternetReachableOverride(false);
  else tv::Device::SetInternetReachableOverride(std::nullopt);
  // Placements still Loading keep their countdown and are judged by the mode in force when it
  // ends.
  for (auto& [id, p] : N().placements) {
    if (mode == AdSimulation::Ok) {
      // As if the network came back: failed and empty placements load again now.
      if (p.state == State::Failed || p.state == State::Empty) {
        // Starts a new streak, so the next failure is reported again.
        p.reportedFailure = false;
        StartLoad(id, p, N().loadSeconds);
      }
    } else if (p.state == State::Loaded) {
      // No video any more (a playing one plays on).
      StartLoad(id, p, N().loadSeconds);
    }
  }
  tv::Log::Info(std::string("[Ad/Adivery] | simulation ") + AdSimulationName(mode));
}

AdSimulation AdNetwork::Simulation() { return N().mode; }
// Zero is allowed: a rewarded video then has its reward earned from the start.
void AdNetwork::SetVideoSeconds(float seconds) { N().videoSeconds = std::max(0.f, seconds); }
float AdNetwork::VideoSeconds() { return N().videoSeconds; }
void AdNetwork::SetLoadSeconds(float seconds) { N().loadSeconds = std::max(0.f, seconds); }
float AdNetwork::LoadSeconds() { return N().loadSeconds; }

void AdNetwork::ApplyEnvironment() {
  if (const char* v = std::getenv("TOLVARY_ADS"); v && *v) SetAdSimulation(v);
  // The current value is the fallback, so an unset or rejected variable changes nothing.
  SetVideoSeconds(EnvSeconds("TOLVARY_AD_SECONDS", N().videoSeconds));
  SetLoadSeconds(EnvSeconds("TOLVARY_AD_LOAD_SECONDS", N().loadSeconds));
}

bool AdNetwork::IsShowing() { return static_cast<bool>(N().video); }
AdVideoOverlay* AdNetwork::CurrentVideo() { return N().video.get(); }

void AdNetwork::ResetForTests() {
  // Destroyed directly instead of closed, so VideoClosed does not run and no listener hears of it.
  if (auto* v = N().video.get()) tv::Destroy(v->gameObject());
  Network& n = N();
  n.appId.clear();
  n.configured = false;
  n.placements.clear();
  n.listeners.clear();
  n.video.Reset();
  n.mode = AdSimulation::Ok;
  n.videoSeconds = kDefaultVideoSeconds;
  n.loadSeconds = kDefaultLoadSeconds;
}
