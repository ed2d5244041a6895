// Behaviour attached to a GameObject, with the lifecycle hooks the game uses.
// Order of calls: Awake (once, when the object is first active), OnEnable, Start
// (before the first Update), then every frame Update/LateUpdate and every physics
// step FixedUpdate; OnDisable when disabled or deactivated; OnDestroy at the end of
// the frame in which it was destroyed.
#pragma once
#include <string>

#include "engine/core/Object.h"

namespace tv {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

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
  size_t worldIndex_ = 0;  // position in the World's component list
};

}  // namespace tv
