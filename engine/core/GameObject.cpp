/*
 * Builds objects and their components, runs the activation hooks, searches the live tree and
 * clones whole trees. Activation has two stages: the flags of the subtree are refreshed first,
 * then ActivationChanged runs Awake, OnEnable or OnDisable, parent before children. Each
 * component's awoken_ and enableCalled_ flags keep Awake single and OnEnable paired with
 * OnDisable. While the World is constructing, no activation hooks run; Instantiate uses this to
 * copy a tree and redirect its references before any copy wakes.
 */
#include "engine/core/GameObject.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace tv {

// ---- Component ------------------------------------------------------------

Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }

// Returns a reference, so a component without an object needs a string that outlives the call.
const std::string& Component::name() const {
  static const std::string kEmpty;
  return go_ ? go_->name() : kEmpty;
}

// Before Awake only the flag changes; Attach or ActivationChanged reads it when the component
// wakes.
void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (!go_ || !awoken_ || destroying_) return;
  if (e && !enableCalled_ && go_->activeInHierarchy()) {
    // Set before the hook runs, so an OnEnable that disables its own component gets the matching
    // OnDisable.
    enableCalled_ = true;
    OnEnable();
  } else if (!e && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }
bool Component::CompareTag(const std::string& tag) const { return go_ && go_->tag == tag; }

const std::string& Component::TypeName() const {
  static const std::string kEmpty;
  const TypeInfo* t = TypeRegistry::Get().Find(std::type_index(typeid(*this)));
  return t ? t->name : kEmpty;
}

// ---- GameObject -----------------------------------------------------------

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rect) {
  auto* g = new GameObject();
  g->name_ = name;
  auto t = std::make_unique<Transform>();
  t->go_ = g;
  t->isRect_ = rect;
  g->transform_ = t.get();
  World::Get().RegisterComponent(t.get());
  // The transform must stay the first component: CloneTree skips index 0 because Create has
  // already made it.
  g->components_.push_back(std::move(t));
  if (parent) {
    g->transform_->parent_ = parent;
    parent->children_.push_back(g->transform_);
    g->transform_->MarkDirty();
    // Copied directly, without hooks; the new object has only its transform so far.
    g->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    World::Get().AddRoot(g);
  }
  // The transform has no lifecycle of its own to run.
  g->transform_->awoken_ = true;
  g->transform_->started_ = true;
  // Zero means no phases at all, unlike kPhasesUnknown, so the World has no per-frame call to make
  // here.
  g->transform_->phases_ = 0;
  return g;
}

GameObject::~GameObject() = default;

// Updates flags only and calls no hooks, so by the time hooks run the whole subtree already
// reports its new state.
void GameObject::RefreshActiveInHierarchy() {
  const Transform* p = transform_->parent();
  const bool now = active_ && (!p || p->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree below already agrees
  activeInHierarchy_ = now;
  for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool a) {
  if (a == active_) return;
  bool was = activeInHierarchy_;
  active_ = a;
  RefreshActiveInHierarchy();
  bool now = activeInHierarchy_;
  // Under an inactive parent only the object's own flag changes, and no hook is due. Objects under
  // construction get their hooks when it ends.
  if (was != now && !World::Get().constructing() && !destroying_) ActivationChanged(now);
}

// Expects the activeInHierarchy_ flags to be refreshed already. A component that has never woken
// gets Awake first, then OnEnable if it is enabled.
void GameObject::ActivationChanged(bool now) {
  // Index loops: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroying_) continue;
    if (now) {
      if (!activeInHierarchy()) return;  // a hook deactivated us again
      if (!c->awoken_) {
        // Set before Awake, so a hook that switches the object off and on again cannot wake the
        // component twice.
        c->awoken_ = true;
        World::Get().ComponentWoke(c);
        c->Awake();
      }
      // Checked again because Awake may have disabled the component or deactivated the object.
      if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
      }
    } else if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
  // Runs after this object's own OnDisable calls and before those of its children.
  if (!now) World::Get().NotifyDeactivated(this);
  for (size_t i = 0; i < transform_->children().size(); ++i) {
    GameObject* child = transform_->children()[i]->gameObject();
    // A child switched off by its own flag stays off whatever its parent does, so its subtree gets
    // no hooks.
    if (child->active_ && !child->destroying_) child->ActivationChanged(now);
  }
}

// Takes ownership and returns a plain pointer to the component. The object link and registration
// come before Awake, so the hook can already use gameObject(). On an inactive object, or during
// construction, waking is left to ActivationChanged.
Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->go_ = this;
  World::Get().RegisterComponent(raw);
  components_.push_back(std::move(c));
  if (!World::Get().constructing() && activeInHierarchy() && !destroying_) {
    raw->awoken_ = true;
    World::Get().ComponentWoke(raw);
    raw->Awake();
    if (raw->enabled_ && !raw->enableCalled_ && activeInHierarchy()) {
      raw->enableCalled_ = true;
      raw->OnEnable();
    }
  }
  return raw;
}

Component* GameObject::AddComponent(const std::string& typeName) {
  const TypeInfo* t = TypeRegistry::Get().Find(typeName);
  // Null for an unregistered type or one that has no create function.
  if (!t || !t->create) return nullptr;
  return Attach(t->create());
}

// Returns the first match in order of attachment; components of unregistered types are skipped.
Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
  for (auto& c : components_) {
    const TypeInfo* t = TypeRegistry::Get().Find(std::type_index(typeid(*c)));
    if (t && t->IsA(typeName)) return c.get();
  }
  return nullptr;
}

namespace {
// The first object of ForEachLiveInTree's walk for which pred is true; the walk stops there, so
// a lookup costs the objects before the match, not the whole scene (the level-select grid, the
// popups and their inactive pages).
template <class P> GameObject* FirstLive(GameObject* g, const P& pred, bool includeInactive) {
  // A skipped object hides its whole subtree, even children whose own flag is on.
  if ((!includeInactive && !g->activeSelf()) || g->IsDestroying()) return nullptr;
  // A parent is tested before its children, so the match is the first in depth-first order.
  if (pred(g)) return g;
  const auto& children = g->transform()->children();
  for (size_t i = 0; i < children.size(); ++i)
    if (GameObject* found = FirstLive(children[i]->gameObject(), pred, includeInactive)) return found;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name, bool includeInactive) {
  for (GameObject* r : World::Get().roots())
    if (GameObject* g = FirstLive(r, [&](GameObject* o) { return o->name() == name; }, includeInactive)) return g;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag, bool includeInactive) {
  for (GameObject* r : World::Get().roots())
    if (GameObject* g = FirstLive(r, [&](GameObject* o) { return o->tag == tag; }, includeInactive)) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : World::Get().roots())
    r->ForEachLiveInTree([&](GameObject* g) { if (g->tag == tag) out.push_back(g); }, false);
  return out;
}

// ---- Destroy and Instantiate ---------------------------------------------

void Destroy(Object* obj, float delay) {
  if (!obj) return;
  World::Get().ScheduleDestroy(obj, delay);
}

namespace {
// Fills map with original-to-copy pairs for objects, transforms and components, and lists in
// cloned the components whose fields still need remapping. Must run during construction, or
// SetActive and Attach could fire hooks on half-built copies.
GameObject* CloneTree(GameObject* src, Transform* parent, std::unordered_map<Object*, Object*>& map,
                      std::vector<Component*>& cloned) {
  GameObject* g = GameObject::Create(src->name(), parent, src->transform()->isRect());
  g->tag = src->tag;
  g->layer = src->layer;
  // Done before the children are cloned, because Create copies the parent's activeInHierarchy_
  // into each of them.
  g->SetActive(src->activeSelf());
  Transform* st = src->transform();
  Transform* gt = g->transform();
  gt->SetIsRect(st->isRect());
  gt->SetAnchors(st->anchorMin(), st->anchorMax());
  gt->SetPivot(st->pivot());
  gt->SetSizeDelta(st->sizeDelta());
  if (st->isRect()) {
    gt->SetAnchoredPosition(st->anchoredPosition());
    // x and y are read back as the anchored position left them; only z comes from the source.
    Vec3 lp = gt->localPosition();
    gt->SetLocalPosition({lp.x, lp.y, st->localPosition().z});
  } else {
    gt->SetLocalPosition(st->localPosition());
  }
  gt->SetLocalEulerAngles(st->localEulerAngles());
  gt->SetLocalScale(st->localScale());
  map[src] = g;
  map[st] = gt;
  auto& reg = TypeRegistry::Get();
  for (size_t i = 1; i < src->components().size(); ++i) {
    Component* c = src->components()[i].get();
    const TypeInfo* t = reg.Find(std::type_index(typeid(*c)));
    // A component that cannot be copied gets no map entry, so references to it keep pointing at
    // the original.
    if (!t || !t->clone) {
      Log::Warning("Instantiate: component " + std::string(typeid(*c).name()) + " on " + src->name() +
                   " cannot be copied (not registered)");
      continue;
    }
    Component* copy = g->Attach(t->clone(*c));
    map[c] = copy;
    cloned.push_back(copy);
  }
  for (Transform* child : st->children()) CloneTree(child->gameObject(), gt, map, cloned);
  return g;
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  World& w = World::Get();
  std::unordered_map<Object*, Object*> map;
  std::vector<Component*> cloned;
  // From here until EndConstruction the copies run no Awake or OnEnable.
  w.BeginConstruction();
  GameObject* g = CloneTree(original, parent, map, cloned);
  if (worldPositionStays) {
    // Set after parenting, so the copy takes the original's world position and angles whatever its
    // new parent is.
    g->transform()->SetPosition(original->transform()->position());
    g->transform()->SetEulerAngles(original->transform()->eulerAngles());
  }
  RemapFn remap = [&map](Object* o) -> Object* {
    auto it = map.find(o);
    // Pointers outside the cloned tree, null included, come back unchanged, so the copy shares
    // those objects with the original.
    return it == map.end() ? o : it->second;
  };
  auto& reg = TypeRegistry::Get();
  // Needs the finished map, since a field may point at an object cloned later. OnCloned runs
  // within the same loop, so components later in the list still hold their original references at
  // that moment.
  for (Component* c : cloned) {
    reg.ForEachField(reg.Find(std::type_index(typeid(*c))), [&](const FieldBinder& f) { f.remap(c, remap); });
    c->OnCloned();
  }
  w.EndConstruction();
  // If an outer construction is still open, waking is left to it. An inactive copy wakes when it
  // is first activated.
  if (!w.constructing() && g->activeInHierarchy()) g->ActivationChanged(true);
  return g;
}

}  // namespace tv
