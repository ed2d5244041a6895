// Event lists wired as data ("onClick": [{"target": "@", "method": "OnTV"}]) or by
// code (AddListener). Persistent calls find the method by name among the target's
// registered components when invoked.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace tv {

class GameObject;
class Transform;

// The argument an event call passes: none, an int, a float, a bool, a string or a transform.
struct EventArg {
  std::variant<std::monostate, int, float, bool, std::string, Ref<Transform>> value;
  EventArg() = default;
  template <class T> EventArg(T v) : value(std::move(v)) {}
  EventArg(const char* s) : value(std::string(s)) {}
  EventArg(Transform* t);
  bool empty() const { return std::holds_alternative<std::monostate>(value); }
};

struct EventCall {
  Ref<GameObject> target;
  std::string component;  // optional: the registered type to call on
  std::string method;
  EventArg arg;
};

class EventList {
 public:
  // Runs the persistent calls (from the template) then the listeners added by code.
  // `dynamicArg` is passed to calls that have no argument of their own
  // (a toggle's value, a slider's value, an input's text).
  void Invoke(const EventArg& dynamicArg = {}) const;
  int AddListener(std::function<void()> fn);
  int AddListener(std::function<void(const EventArg&)> fn);
  // A listener that RemoveAllListeners and Clear keep: for what watches every press of a
  // control (its click sound, its press counter) whoever rebinds the control's handlers.
  // RemoveListener(id) still removes it.
  int AddLastingListener(std::function<void(const EventArg&)> fn);
  void RemoveListener(int id);
  // Removes the listeners added by code, except the lasting ones.
  void RemoveAllListeners();
  // Removes the template's calls too (the lasting listeners stay).
  void Clear();
  void AddCall(EventCall call) { calls_.push_back(std::move(call)); }
  std::vector<EventCall>& calls() { return calls_; }
  const std::vector<EventCall>& calls() const { return calls_; }
  size_t listenerCount() const { return listeners_.size(); }
  bool empty() const { return calls_.empty() && listeners_.empty(); }

 private:
  std::vector<EventCall> calls_;
  struct Listener { int id; std::function<void(const EventArg&)> fn; bool lasting = false; };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

// Calls a registered method by name on the first component of `target` that has it.
// Returns false (and logs) when no component has it.
bool InvokeMethod(GameObject* target, const std::string& component, const std::string& method,
                  const EventArg& arg);

}  // namespace tv
