// The scene's objects: a name, tag, layer, active flag, a Transform and components.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tv {

class GameObject final : public Object {
 public:
  // Creates an active object under `parent` (a root when null). `rect` makes its
  // transform a user-interface rectangle.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr,
                            bool rect = false);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(const std::string& t) const { return tag == t; }

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return active_; }
  // Kept up to date as this object or one above it is (de)activated or re-parented.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Marked by Destroy; it is removed at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->phases_ = PhasesOf<T>();
    return static_cast<T*>(Attach(std::move(c)));
  }
  // Adds a component of a registered type by name; null if unknown.
  Component* AddComponent(const std::string& typeName);
  Component* Attach(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  Component* GetComponentByTypeName(const std::string& typeName) const;

  // Lookups over the whole scene (active objects only unless asked).
  static GameObject* Find(const std::string& name, bool includeInactive = false);
  static GameObject* FindWithTag(const std::string& tag, bool includeInactive = false);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  template <class T> static T* FindObjectOfType(bool includeInactive = false);
  template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Calls fn on this object and every descendant, depth first in sibling order.
  template <class F> void ForEachInTree(F&& fn, bool includeInactive = true);
  // The same, leaving out every object marked by Destroy and everything under one: the
  // scene-wide lookups (Find, FindObjectOfType...) use it, so a level being replaced this
  // frame is never found instead of the new one.
  template <class F> void ForEachLiveInTree(F&& fn, bool includeInactive = true);

 private:
  friend class World;
  friend class Transform;
  friend GameObject* Instantiate(GameObject*, Transform*, bool);
  GameObject() = default;
  void ActivationChanged(bool nowActive);
  // Sets activeInHierarchy_ from active_ and the parent's, down the subtree as needed.
  void RefreshActiveInHierarchy();

  std::string name_;
  Transform* transform_ = nullptr;  // owned: components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
};

// Destroys an object (with its children) or a component at the end of this frame,
// or after `delay` seconds of game time.
void Destroy(Object* obj, float delay = 0);
inline void Destroy(Component* c, float delay = 0) { Destroy(static_cast<Object*>(c), delay); }

// Clones `original` and its children under `parent`. The copy's references that
// pointed inside the original now point at the matching objects of the copy.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

template <class T> T* Component::GetComponent() const { return go_ ? go_->GetComponent<T>() : nullptr; }

template <class F> void GameObject::ForEachInTree(F&& fn, bool includeInactive) {
  if (!includeInactive && !active_) return;
  fn(this);
  // Index loop: fn may add children.
  for (size_t i = 0; i < transform_->children().size(); ++i)
    transform_->children()[i]->gameObject()->ForEachInTree(fn, includeInactive);
}

template <class F> void GameObject::ForEachLiveInTree(F&& fn, bool includeInactive) {
  if ((!includeInactive && !active_) || destroying_) return;
  fn(this);
  for (size_t i = 0; i < transform_->children().size(); ++i)
    transform_->children()[i]->gameObject()->ForEachLiveInTree(fn, includeInactive);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  const_cast<GameObject*>(this)->ForEachInTree([&](GameObject* g) {
    if (!found) found = g->GetComponent<T>();
  }, includeInactive);
  return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->ForEachInTree([&](GameObject* g) {
    for (auto* c : g->GetComponents<T>()) out.push_back(c);
  }, includeInactive);
  return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace tv

#include "engine/core/World.h"

namespace tv {
template <class T> T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  for (GameObject* r : World::Get().roots()) {
    r->ForEachLiveInTree([&](GameObject* g) {
      if (found) return;
      for (auto* c : g->GetComponents<T>())
        if (!found && !c->IsDestroying() && (includeInactive || c->isActiveAndEnabled())) found = c;
    }, includeInactive);
    if (found) break;
  }
  return found;
}
template <class T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* r : World::Get().roots())
    r->ForEachLiveInTree([&](GameObject* g) {
      for (auto* c : g->GetComponents<T>())
        if (!c->IsDestroying() && (includeInactive || c->isActiveAndEnabled())) out.push_back(c);
    }, includeInactive);
  return out;
}
}  // namespace tv
