// The event bus: parts of the game that must not know each other talk through it.
// Handlers run synchronously inside PostEvent, in registration order.
//
//   EventHandler onStart([this](const EventParam&) { ... });
//   EventDispatcher::Instance().RegisterListener(EventID::START_LEVEL, onStart);
//   ...
//   EventDispatcher::Instance().RemoveListener(EventID::START_LEVEL, onStart);
//
// A handler is known by its identity: copies of one EventHandler are the same handler, so
// registering it twice makes it run twice and removing it removes one registration.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/EventID.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

using EventParam = std::any;

class EventHandler {
 public:
  EventHandler() = default;
  explicit EventHandler(std::function<void(const EventParam&)> fn);
  explicit EventHandler(std::function<void()> fn);

  void operator()(const EventParam& param) const { if (fn_) fn_(param); }
  bool Same(const EventHandler& other) const { return key_ != 0 && key_ == other.key_; }
  explicit operator bool() const { return static_cast<bool>(fn_); }

 private:
  std::function<void(const EventParam&)> fn_;
  uint64_t key_ = 0;
};

class EventDispatcher : public tv::Component {
 public:
  // The singleton; when there is none, a scene object "Singleton - EventDispatcher" is made.
  // The singleton's object survives scene loads (its listeners belong to objects that do too).
  static EventDispatcher& Instance();
  static bool HasInstance();

  void RegisterListener(EventID id, const EventHandler& handler);
  void PostEvent(EventID id, const EventParam& param = {});
  void RemoveListener(EventID id, const EventHandler& handler);
  void ClearAllListener();
  // Registrations of the id (0 when it has no entry).
  int ListenerCount(EventID id) const;
  bool HasEntry(EventID id) const { return listeners_.count(id) != 0; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<EventID, std::vector<EventHandler>> listeners_;
  static inline tv::Ref<EventDispatcher> instance_;
};

// The shorthands every component of the game may use (Events:: for short).
namespace EventDispatcherExtension {
inline void RegisterListener(EventID id, const EventHandler& h) { EventDispatcher::Instance().RegisterListener(id, h); }
inline void PostEvent(EventID id, const EventParam& param = {}) { EventDispatcher::Instance().PostEvent(id, param); }
// Without a bus there is nothing to remove (no bus is made for it).
inline void RemoveListener(EventID id, const EventHandler& h) {
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance().RemoveListener(id, h);
}
}  // namespace EventDispatcherExtension
namespace Events = EventDispatcherExtension;
