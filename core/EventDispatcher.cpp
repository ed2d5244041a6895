/*
 * Keeps a list of handlers for each event id and calls them when that id is posted. The single
 * dispatcher comes either from Instance, which builds an object on demand, or from a component
 * that wakes in a scene; both paths set the same static reference, and a later copy destroys
 * itself. PostEvent first emits the event's name through GameEvents, then calls the handlers, so
 * the name goes out even when nobody listens.
 */
#include "core/EventDispatcher.h"

#include "core/GameEvents.h"

#include <atomic>

#include "core/Startup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace {
// Keys start at 1 because 0 marks a default-made EventHandler, which Same never matches.
uint64_t NextHandlerKey() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

std::string EventIDName(EventID id) {
  switch (id) {
    case EventID::NONE: return "NONE";
    case EventID::START_GAME: return GameEvents::kStartGame;
    case EventID::COMPLETE_LEVEL: return GameEvents::kCompleteLevel;
    case EventID::START_LEVEL: return GameEvents::kStartLevel;
    case EventID::CLAIM_DAILY_REWARD: return GameEvents::kClaimDailyReward;
    case EventID::EXIT_GAME: return GameEvents::kExitGame;
    case EventID::CHANGE_LANGUAGE: return GameEvents::kChangeLanguage;
    case EventID::HINT_CHANGE: return GameEvents::kHintChange;
    case EventID::GO_SETTING: return GameEvents::kGoSetting;
    case EventID::GO_SELECT_LEVEL: return GameEvents::kGoSelectLevel;
    case EventID::METEORITE_COLLISION_EARTH: return GameEvents::kMeteoriteCollisionEarth;
  }
  return std::to_string(static_cast<int>(id));
}

EventHandler::EventHandler(std::function<void(const EventParam&)> fn) : fn_(std::move(fn)), key_(NextHandlerKey()) {}

// An empty function is not wrapped: fn_ stays empty, so the handler tests false and calling it
// does nothing. A wrapper would hide the emptiness and throw when called.
EventHandler::EventHandler(std::function<void()> fn) : key_(NextHandlerKey()) {
  if (fn) fn_ = [f = std::move(fn)](const EventParam&) { f(); };
}

EventDispatcher& EventDispatcher::Instance() {
  if (EventDispatcher* d = instance_.get()) return *d;
  tv::GameObject* g = tv::GameObject::Create("Singleton - EventDispatcher");
  EventDispatcher* d = g->AddComponent<EventDispatcher>();
  instance_.Reset(d);  // also when the object could not wake yet
  GameScenes::DontDestroyOnLoad(g);
  return *d;
}

bool EventDispatcher::HasInstance() { return instance_.get() != nullptr; }

void EventDispatcher::Awake() {
  EventDispatcher* current = instance_.get();
  if (current && current != this) {
    tv::Log::Info("An instance of EventDispatcher already exist : " + current->name() +
                  " So destroy this instance : " + name());
    tv::Destroy(gameObject());
    return;
  }
  instance_.Reset(this);
  if (!transform()->parent()) GameScenes::DontDestroyOnLoad(gameObject());
}

// A surplus copy that Awake rejected must not clear the reference to the dispatcher in use.
void EventDispatcher::OnDestroy() {
  if (instance_.get() != this) return;
  ClearAllListener();
  instance_.Reset();
}

void EventDispatcher::RegisterListener(EventID id, const EventHandler& handler) {
  listeners_[id].push_back(handler);
}

void EventDispatcher::PostEvent(EventID id, const EventParam& param) {
  GameEvents::Emit(EventIDName(id));
  auto it = listeners_.find(id);
  if (it == listeners_.end()) {
    tv::Log::Info("No listeners for this event : " + EventIDName(id));
    return;
  }
  // RemoveListener leaves an emptied list in the map, so until the next post HasEntry can be true
  // while ListenerCount is 0.
  if (it->second.empty()) {
    tv::Log::Info("PostEvent " + EventIDName(id) + "but no listener remain, Remove this key");
    listeners_.erase(it);
    return;
  }
  // Handlers may register or remove handlers while they run: call the list as it was.
  const std::vector<EventHandler> handlers = it->second;
  // A handler removed by an earlier one during this post still runs this once, so what it captured
  // must stay alive until the post ends. One added now waits for the next post.
  for (const EventHandler& h : handlers) h(param);
}

// Erases the first match only and then returns, since the erase invalidates the iterator.
void EventDispatcher::RemoveListener(EventID id, const EventHandler& handler) {
  auto it = listeners_.find(id);
  if (it == listeners_.end()) {
    tv::Log::Info("RemoveListener, not found key : " + EventIDName(id));
    return;
  }
  auto& v = it->second;
  for (auto h = v.begin(); h != v.end(); ++h)
    if (h->Same(handler)) { v.erase(h); return; }
}

void EventDispatcher::ClearAllListener() { listeners_.clear(); }

int EventDispatcher::ListenerCount(EventID id) const {
  auto it = listeners_.find(id);
  return it == listeners_.end() ? 0 : static_cast<int>(it->second.size());
}

TOLVARY_COMPONENT(EventDispatcher, void, );
