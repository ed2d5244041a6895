// Persistent singletons of the game's services.
//
// Manager<T> is the base of a component of which the game keeps exactly one: T::Instance()
// finds it in the scene or, when there is none, creates an object named after T with a T on
// it and keeps that object across scene loads. A second T that wakes up while the first is
// alive removes its own object and logs an error. Once the application quits, Instance()
// answers null instead of building a new manager during tear-down.
//
// Managers is the container object the game keeps its managers under: it survives scene
// loads and, before its first frame, calls Init() on every manager below it.
//
//   class AdManager : public Manager<AdManager> { void Init() override { ... } };
//   AdManager::Instance()->ShowRewarded(...);
#pragma once
#include <atomic>
#include <mutex>
#include <typeinfo>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace managers_detail {
// Keeps c's object across scene loads (top-level objects only; others log a warning).
void KeepAcrossLoads(tv::Component* c);
// The registered type name of T, or a readable form of its C++ name.
std::string TypeNameOf(const std::type_info& type);
}  // namespace managers_detail

// The part every manager shares, whatever its T: what the Managers container calls.
class ManagerBase : public tv::Component {
 public:
  // Set-up after the container exists (nothing in the base).
  virtual void Init() {}
};

template <class T>
class Manager : public ManagerBase {
 public:
  // The one T: the known instance, else one found in the scene (inactive ones too), else a new
  // object "<T>" holding a new T, kept across scene loads. Null once the application quits.
  // Safe to call from any thread as far as the singleton goes (the per-type lock); the scene
  // itself is main-thread only, so other threads should only read an instance made already.
  static T* Instance() {
    std::lock_guard<std::recursive_mutex> lock(instanceLock);
    if (quitting) return nullptr;
    if (!instance) {
      if (T* found = tv::GameObject::FindObjectOfType<T>(true)) {
        instance.Reset(found);
      } else {
        tv::GameObject* go = tv::GameObject::Create(managers_detail::TypeNameOf(typeid(T)));
        T* created = go->AddComponent<T>();
        instance.Reset(created);
        managers_detail::KeepAcrossLoads(created);
      }
    }
    return instance.get();
  }
  // The known instance only (never searches or creates).
  static T* Existing() {
    std::lock_guard<std::recursive_mutex> lock(instanceLock);
    return instance.get();
  }
  static bool IsQuitting() { return quitting; }
  // Forgets the instance and the quitting state (tests).
  static void ResetForTests() {
    std::lock_guard<std::recursive_mutex> lock(instanceLock);
    instance.Reset();
    quitting = false;
  }

  void Awake() override {
    std::lock_guard<std::recursive_mutex> lock(instanceLock);
    T* self = dynamic_cast<T*>(this);
    if (instance && instance.get() != self) {
      tv::Log::Error("Instance of " + managers_detail::TypeNameOf(typeid(T)) + " already exists, removing " +
                     (gameObject() ? gameObject()->name() : std::string("?")));
      tv::Destroy(gameObject());
      return;
    }
    instance.Reset(self);
  }
  void OnApplicationQuit() override { quitting = true; }

 protected:
  // True when this component is the singleton (false for a duplicate being removed).
  bool IsInstance() const { return instance.get() == dynamic_cast<const T*>(this); }

  // One of each per T. Recursive: making a T runs its Awake, which may reach Instance() again.
  static inline tv::Ref<T> instance;
  static inline std::recursive_mutex instanceLock;
  static inline std::atomic<bool> quitting{false};
};

class Managers : public tv::Component {
 public:
  void Awake() override;
  void Start() override;
};
