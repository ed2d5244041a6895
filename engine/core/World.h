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
//
// The frame lists hold only components that woke (their object was once active), each list
// only those whose type overrides that call, all in creation order: a frame costs what is
// active, never what is cached (template prototypes never wake) or merely loaded.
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

  // How many components each frame list holds (tests and benchmarks).
  struct FrameListSizes {
    size_t awake = 0, starting = 0, fixedUpdate = 0, update = 0, lateUpdate = 0;
    size_t total() const { return awake + starting + fixedUpdate + update + lateUpdate; }
  };
  FrameListSizes frameListSizes();

  // Internal: used by GameObject/Component.
  void RegisterComponent(Component* c);
  // c has just been marked awake: it joins the frame lists.
  void ComponentWoke(Component* c);
  void AddRoot(GameObject* g);
  void RemoveRoot(GameObject* g);
  void ScheduleDestroy(Object* obj, float delay);
  void NotifyDeactivated(GameObject* g);

 private:
  World() = default;
  void DestroyNow(GameObject* g);
  void DestroyComponentNow(Component* c);
  void FreeObject(GameObject* g);

  // A component on a frame list; a freed one reads as dead and is dropped later.
  struct Entry {
    uint64_t seq;
    Component* c;
    uint32_t slot, gen;
    Component* live() const { return Object::IsAlive(slot, gen) ? c : nullptr; }
  };
  void JoinWoken();      // moves the components that woke since into the lists
  void DropFreed();      // removes dead entries (not while a list is being walked)
  void RunStarts();
  template <class F> void Walk(std::vector<Entry>& list, F&& call);

  std::vector<GameObject*> roots_;
  uint64_t nextSeq_ = 1;
  std::vector<Entry> awake_;     // every woken component (pause, quit)
  std::vector<Entry> starting_;  // woken, not started yet (in waking order until sorted)
  std::vector<Entry> fixed_, update_, late_;
  std::vector<Entry> woken_;     // woke since the lists were last joined
  bool freed_ = false;           // some entries may be dead
  int walking_ = 0;
  std::vector<System*> systems_;
  std::vector<Object*> pendingDestroy_;
  struct Delayed { uint32_t slot, gen; Object* obj; float remaining; };
  std::vector<Delayed> delayedDestroy_;
  float fixedAccumulator_ = 0;
  int constructing_ = 0;
};

}  // namespace tv
