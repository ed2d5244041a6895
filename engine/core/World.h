// The scene and its frame loop. One World per process.
//
// One logic frame (Step):
//   1. time advances (scaled and real)
//   2. systems' PreUpdate (input, pointer events)
//   3. fixed steps of 0.02 s of game time: components' FixedUpdate, systems' FixedStep (physics)
//   4. Start for components that have not started, then Update
//   5. systems' Update (timers, routines, tweens, animation)
//   6. LateUpdate, systems' LateUpdate
//   7. systems' EndOfFrame (end-of-frame routines), then deferred destruction
// Drawing happens outside Step (the application draws after the last Step of a loop turn).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace tv {

class GameObject;
class Component;

class System {
 public:
  virtual ~System() = default;
  virtual void PreUpdate() {}
  virtual void FixedStep(float dt) {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void EndOfFrame() {}
  // Called when an object is about to be freed (systems drop what they keep for it).
  virtual void ObjectDestroyed(Object* obj) {}
  // Called when an active object becomes inactive in the hierarchy (once per object of the subtree).
  virtual void ObjectDeactivated(GameObject* obj) {}
  // Everything is being torn down (tests, scene reset).
  virtual void Reset() {}
  // Lower runs first within each phase.
  virtual int Order() const { return 0; }
};

class World {
 public:
  static World& Get();

  // Runs one logic frame of `dt` real seconds (normally Time::kFrameStep).
  void Step(float dt = 1.0f / 60.0f);
  // Runs n frames of the standard step.
  void Advance(int frames);
  // Runs frames until `seconds` of real time passed.
  void AdvanceSeconds(float seconds);

  const std::vector<GameObject*>& roots() const { return roots_; }

  void AddSystem(System* s);
  void RemoveSystem(System* s);

  // Destroys every object now (not deferred) and resets time; systems are kept.
  void Clear();
  // Sends OnApplicationPause / OnApplicationQuit to every component.
  void SendPause(bool paused);
  void SendQuit();
  // Frees objects marked for destruction now (normally at the end of a frame).
  void FlushDestroyed();

  // While > 0, new objects and components do not wake (template building).
  void BeginConstruction() { ++constructing_; }
  void EndConstruction() { --constructing_; }
  bool constructing() const { return constructing_ > 0; }
  // Runs Awake/OnEnable on a tree built under construction (when it is active).
  void Wake(GameObject* g);

  // Internal: used by GameObject/Component.
  void RegisterComponent(Component* c);
  void AddRoot(GameObject* g);
  void RemoveRoot(GameObject* g);
  void ScheduleDestroy(Object* obj, float delay);
  void NotifyDeactivated(GameObject* g);
  size_t componentCount() const { return components_.size(); }

 private:
  World() = default;
  void DestroyNow(GameObject* g);
  void DestroyComponentNow(Component* c);
  void FreeObject(GameObject* g);

  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // every live component, in creation order
  bool componentsDirty_ = false;        // some entries are null
  std::vector<System*> systems_;
  std::vector<Object*> pendingDestroy_;
  struct Delayed { uint32_t slot, gen; Object* obj; float remaining; };
  std::vector<Delayed> delayedDestroy_;
  float fixedAccumulator_ = 0;
  int constructing_ = 0;
};

}  // namespace tv
