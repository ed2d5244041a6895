#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tv {

World& World::Get() {
  static World* w = new World();
  return *w;
}

void World::AddSystem(System* s) {
  if (std::find(systems_.begin(), systems_.end(), s) != systems_.end()) return;
  systems_.push_back(s);
  std::stable_sort(systems_.begin(), systems_.end(), [](System* a, System* b) { return a->Order() < b->Order(); });
}

void World::RemoveSystem(System* s) { systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end()); }

void World::RegisterComponent(Component* c) {
  c->worldIndex_ = components_.size();
  components_.push_back(c);
}

void World::AddRoot(GameObject* g) { roots_.push_back(g); }
void World::RemoveRoot(GameObject* g) { roots_.erase(std::remove(roots_.begin(), roots_.end(), g), roots_.end()); }

void World::Wake(GameObject* g) {
  if (g && !constructing() && g->activeInHierarchy() && !g->destroying_) g->ActivationChanged(true);
}

void World::NotifyDeactivated(GameObject* g) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectDeactivated(g);
}

void World::ScheduleDestroy(Object* obj, float delay) {
  if (delay > 0) {
    delayedDestroy_.push_back({obj->slot(), obj->generation(), obj, delay});
    return;
  }
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    if (g->destroying_) return;
    g->destroying_ = true;
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->destroying_ || dynamic_cast<Transform*>(c)) return;  // a transform goes with its object
    c->destroying_ = true;
  }
  pendingDestroy_.push_back(obj);
}

void World::Step(float dt) {
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += dt;
  ++Time::frameCount;

  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreUpdate();

  fixedAccumulator_ += Time::deltaTime;
  while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-6f) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::inFixedStep = true;
    Time::fixedTime += Time::fixedDeltaTime;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->started_ && !c->destroying_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::fixedDeltaTime);
    Time::inFixedStep = false;
  }

  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && !c->destroying_ && c->awoken_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && !c->destroying_ && c->isActiveAndEnabled()) c->Update();
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && !c->destroying_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();

  // Delayed destruction counts game time.
  for (size_t i = 0; i < delayedDestroy_.size();) {
    Delayed& d = delayedDestroy_[i];
    if (!Object::IsAlive(d.slot, d.gen)) { delayedDestroy_.erase(delayedDestroy_.begin() + i); continue; }
    d.remaining -= Time::deltaTime;
    if (d.remaining <= 0) {
      Object* o = d.obj;
      delayedDestroy_.erase(delayedDestroy_.begin() + i);
      ScheduleDestroy(o, 0);
      continue;
    }
    ++i;
  }
  FlushDestroyed();
}

void World::Advance(int frames) {
  for (int i = 0; i < frames; ++i) Step(Time::kFrameStep);
}

void World::AdvanceSeconds(float seconds) {
  int frames = static_cast<int>(std::ceil(seconds / Time::kFrameStep - 1e-4f));
  Advance(std::max(frames, 0));
}

void World::FlushDestroyed() {
  // Hooks may destroy more objects: loop until nothing is pending.
  while (!pendingDestroy_.empty()) {
    std::vector<Object*> batch;
    batch.swap(pendingDestroy_);
    std::vector<std::pair<uint32_t, uint32_t>> ids;
    for (Object* o : batch) ids.push_back({o->slot(), o->generation()});
    for (size_t i = 0; i < batch.size(); ++i) {
      if (!Object::IsAlive(ids[i].first, ids[i].second)) continue;  // went with a parent
      if (auto* g = dynamic_cast<GameObject*>(batch[i])) DestroyNow(g);
      else if (auto* c = dynamic_cast<Component*>(batch[i])) DestroyComponentNow(c);
    }
  }
  if (componentsDirty_) {
    size_t out = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
      if (!components_[i]) continue;
      components_[i]->worldIndex_ = out;
      components_[out++] = components_[i];
    }
    components_.resize(out);
    componentsDirty_ = false;
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* g = c->go_;
  if (c->enableCalled_) { c->enableCalled_ = false; c->OnDisable(); }
  if (c->awoken_) c->OnDestroy();
  for (System* s : systems_) s->ObjectDestroyed(c);
  components_[c->worldIndex_] = nullptr;
  componentsDirty_ = true;
  auto& v = g->components_;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->get() == c) { v.erase(it); break; }
}

void World::DestroyNow(GameObject* g) {
  // Disable, then OnDestroy, over the whole subtree; then free it.
  std::vector<GameObject*> tree;
  g->ForEachInTree([&](GameObject* o) { tree.push_back(o); o->destroying_ = true; }, true);
  std::vector<std::pair<uint32_t, uint32_t>> ids;
  for (GameObject* o : tree) ids.push_back({o->slot(), o->generation()});
  for (size_t k = 0; k < tree.size(); ++k) {
    if (!Object::IsAlive(ids[k].first, ids[k].second)) continue;
    GameObject* o = tree[k];
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->destroying_ = true;
      if (c->enableCalled_) { c->enableCalled_ = false; c->OnDisable(); }
    }
  }
  for (size_t k = 0; k < tree.size(); ++k) {
    if (!Object::IsAlive(ids[k].first, ids[k].second)) continue;
    GameObject* o = tree[k];
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
  }
  if (!Object::IsAlive(ids[0].first, ids[0].second)) return;
  Transform* t = g->transform_;
  if (t->parent_) {
    auto& v = t->parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
    t->parent_ = nullptr;
  } else {
    RemoveRoot(g);
  }
  FreeObject(g);
}

void World::FreeObject(GameObject* g) {
  for (Transform* child : g->transform_->children_) {
    child->parent_ = nullptr;
    FreeObject(child->gameObject());
  }
  g->transform_->children_.clear();
  for (auto& c : g->components_) {
    for (System* s : systems_) s->ObjectDestroyed(c.get());
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c.get()) {
      components_[c->worldIndex_] = nullptr;
      componentsDirty_ = true;
    }
  }
  for (System* s : systems_) s->ObjectDestroyed(g);
  delete g;
}

void World::Clear() {
  std::vector<GameObject*> roots = roots_;
  for (GameObject* g : roots) ScheduleDestroy(g, 0);
  FlushDestroyed();
  delayedDestroy_.clear();
  fixedAccumulator_ = 0;
  for (System* s : systems_) s->Reset();
  Time::Reset();
}

void World::SendPause(bool paused) {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (components_[i] && components_[i]->awoken_ && !components_[i]->destroying_) components_[i]->OnApplicationPause(paused);
}

void World::SendQuit() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (components_[i] && components_[i]->awoken_ && !components_[i]->destroying_) components_[i]->OnApplicationQuit();
}

}  // namespace tv
