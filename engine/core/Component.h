// Behaviour attached to a GameObject, with the lifecycle hooks the game uses.
// Order of calls: Awake (once, when the object is first active), OnEnable, Start
// (before the first Update), then every frame Update/LateUpdate and every physics
// step FixedUpdate; OnDisable when disabled or deactivated; OnDestroy at the end of
// the frame in which it was destroyed.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace tv {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// The per-frame calls a component type overrides. The World visits a component only in the
// phases its type has (a component that never updates costs nothing per frame).
enum ComponentPhase : uint8_t {
  kPhaseStart = 1,
  kPhaseFixedUpdate = 2,
  kPhaseUpdate = 4,
  kPhaseLateUpdate = 8,
  kPhasesAll = 15,
  kPhasesUnknown = 0x80,  // not yet looked up (the type registry or the template that made it says)
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  ~Component() override = default;

  GameObject* gameObject() const { return go_; }
  Transform* transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  // Marked by Destroy: gone at the end of this frame.
  bool IsDestroying() const { return destroying_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;
  bool CompareTag(const std::string& tag) const;
  template <class T> T* GetComponent() const;

  // Registered type name ("Image", "Level_BalanceTheScale_1"); empty if unregistered.
  const std::string& TypeName() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  virtual void OnCollisionExit2D(const Collision2D& collision) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // Called on the copy after an object was cloned, before Awake.
  virtual void OnCloned() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* go_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  uint8_t phases_ = kPhasesUnknown;
  uint64_t seq_ = 0;  // creation order: the order of every per-frame call
};

namespace detail {
// True when T takes the member from Component itself (an override, or one the check cannot
// see, counts as overridden).
#define TV_INHERITS_PHASE(Name)                                                              \
  template <class T, class = void> struct Inherits##Name : std::false_type {};               \
  template <class T>                                                                         \
  struct Inherits##Name<T, std::enable_if_t<std::is_same_v<decltype(&T::Name), void (Component::*)()>>> \
      : std::true_type {};
TV_INHERITS_PHASE(Start)
TV_INHERITS_PHASE(FixedUpdate)
TV_INHERITS_PHASE(Update)
TV_INHERITS_PHASE(LateUpdate)
#undef TV_INHERITS_PHASE
}  // namespace detail

// The phases a component type takes part in (see ComponentPhase).
template <class T> constexpr uint8_t PhasesOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<uint8_t>((detail::InheritsStart<T>::value ? 0 : kPhaseStart) |
                              (detail::InheritsFixedUpdate<T>::value ? 0 : kPhaseFixedUpdate) |
                              (detail::InheritsUpdate<T>::value ? 0 : kPhaseUpdate) |
                              (detail::InheritsLateUpdate<T>::value ? 0 : kPhaseLateUpdate));
}

}  // namespace tv
