/*
 * Runs the frame loop for components and systems, and carries out destruction at the end of each
 * frame. Woken components are queued, then merged by JoinWoken into per-phase lists kept in
 * creation order, which Step walks in turn. Entries carry a slot and generation, so a walk can
 * skip a component that has been freed until DropFreed removes its entry. The walking_ count holds
 * back both merging and dropping while a list is being iterated. ScheduleDestroy only marks and
 * queues; FlushDestroyed runs the hooks and frees.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace tv {

// The static holds a pointer, so no World destructor runs at program exit.
World& World::Get() {
  static World* w = new World();
  return *w;
}

// Adding a system twice has no effect. The stable sort keeps systems with equal Order() in the
// order they were added.
void World::AddSystem(System* s) {
  if (std::find(systems_.begin(), systems_.end(), s) != systems_.end()) return;
  systems_.push_back(s);
  std::stable_sort(systems_.begin(), systems_.end(), [](System* a, System* b) { return a->Order() < b->Order(); });
}

void World::RemoveSystem(System* s) { systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end()); }

// The number rises with each registration. It orders the frame lists and tells RunStarts which
// components are too new for the current pass.
void World::RegisterComponent(Component* c) { c->seq_ = nextSeq_++; }

void World::ComponentWoke(Component* c) {
  // The lookup result is kept on the component, so it is done once. A type the registry does not
  // know gets all phases, so none of its callbacks is missed.
  if (c->phases_ & kPhasesUnknown) {
    const TypeInfo* t = TypeRegistry::Get().Find(std::type_index(typeid(*c)));
    c->phases_ = t ? t->phases : kPhasesAll;
  }
  Entry e{c->seq_, c, c->slot(), c->generation()};
  woken_.push_back(e);
  // A component with nothing to call per frame has nothing to start either.
  if (c->phases_ == 0) c->started_ = true;
  else starting_.push_back(e);
}

namespace {
bool BySeq(const auto& a, const auto& b) { return a.seq < b.seq; }
}  // namespace

void World::JoinWoken() {
  // During a walk the woken entries simply stay queued for a later call, since growing a list
  // could move it under the loop.
  if (woken_.empty() || walking_) return;
  // inplace_merge below needs both halves sorted.
  std::sort(woken_.begin(), woken_.end(), [](const Entry& a, const Entry& b) { return BySeq(a, b); });
  // Phase 0 takes every entry, whatever its phases.
  auto join = [&](std::vector<Entry>& list, uint8_t phase) {
    // Boundary between the old entries and the new. With 1, 4, 9 in the list and 6, 12 woken, 6 is
    // below 9, so the halves merge into 1, 4, 6, 9, 12.
    size_t mid = list.size();
    for (const Entry& e : woken_)
      if (!phase || (e.c->phases_ & phase)) list.push_back(e);
    // Mostly the new ones come last (a level just made); an older object woken late goes
    // into its place, so every list stays in creation order.
    if (mid > 0 && mid < list.size() && list[mid].seq < list[mid - 1].seq)
      std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(mid), list.end(),
                         [](const Entry& a, const Entry& b) { return BySeq(a, b); });
  };
  // Entries of components freed since they woke are dropped later with the rest.
  join(awake_, 0);
  join(fixed_, kPhaseFixedUpdate);
  join(update_, kPhaseUpdate);
  join(late_, kPhaseLateUpdate);
  woken_.clear();
}

void World::DropFreed() {
  // The flag spares a scan of all the lists when nothing was freed; during a walk it stays set, so
  // the work is done later.
  if (!freed_ || walking_) return;
  auto drop = [](std::vector<Entry>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.live(); }), list.end());
  };
  drop(awake_);
  drop(starting_);
  drop(fixed_);
  drop(update_);
  drop(late_);
  drop(woken_);
  freed_ = false;
}

// Brings the lists up to date before counting, except during a walk, when both calls return at
// once.
World::FrameListSizes World::frameListSizes() {
  JoinWoken();
  DropFreed();
  return {awake_.size(), starting_.size(), fixed_.size(), update_.size(), late_.size()};
}

template <class F> void World::Walk(std::vector<Entry>& list, F&& call) {
  ++walking_;  // nothing is added to or removed from a list while it is walked
  for (size_t i = 0; i < list.size(); ++i) {
    // Checked right before each call, so a component that an earlier callback freed, disabled or
    // marked for destruction is skipped in this same walk.
    Component* c = list[i].live();
    if (c && c->started_ && !c->destroying_ && c->isActiveAndEnabled()) call(c);
  }
  --walking_;
}

// Start, in creation order, for every component that existed when the loop began and is awake,
// enabled and active when its turn comes (one woken by an earlier Start is started in its turn
// if it was made before the loop began).
void World::RunStarts() {
  if (starting_.empty()) return;
  const uint64_t bound = nextSeq_;
  auto bySeq = [](const Entry& a, const Entry& b) { return BySeq(a, b); };
  std::sort(starting_.begin(), starting_.end(), bySeq);
  uint64_t cursor = 0;
  ++walking_;
  for (size_t i = 0; i < starting_.size(); ++i) {
    // A copy, because Start can add to starting_ and move its storage.
    const Entry e = starting_[i];
    if (e.seq >= bound || e.seq < cursor) continue;  // made during the loop, or its turn passed
    // Entries woken behind this point wait for the next pass. If Start of number 5 wakes 3 and 7,
    // 7 can still start now, but 3 stays queued.
    cursor = e.seq;
    Component* c = e.live();
    if (!c || c->started_) {
      starting_[i].slot = 0;  // reads as dead: dropped below
      continue;
    }
    if (c->destroying_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;  // waits
    c->started_ = true;
    starting_[i].slot = 0;
    const size_t before = starting_.size();
    c->Start();
    // Only the part after i is sorted, so the entries already visited keep their places and the
    // index stays right.
    if (starting_.size() > before)
      std::sort(starting_.begin() + static_cast<std::ptrdiff_t>(i) + 1, starting_.end(), bySeq);
  }
  --walking_;
  // Entries that were skipped but are still alive remain queued for the next frame.
  starting_.erase(std::remove_if(starting_.begin(), starting_.end(), [](const Entry& x) { return !x.live(); }),
                  starting_.end());
}

void World::AddRoot(GameObject* g) { roots_.push_back(g); }
void World::RemoveRoot(GameObject* g) { roots_.erase(std::remove(roots_.begin(), roots_.end(), g), roots_.end()); }

// Accepts null, and does nothing for an object that is inactive in the hierarchy or being
// destroyed.
void World::Wake(GameObject* g) {
  if (g && !constructing() && g->activeInHierarchy() && !g->destroying_) g->ActivationChanged(true);
}

void World::NotifyDeactivated(GameObject* g) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectDeactivated(g);
}

// A delayed request keeps the slot and generation, so Step can tell if the object died before its
// time. An immediate one sets destroying_, which makes a repeated request a no-op; the memory
// stays valid until FlushDestroyed.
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

  // Indexing stays valid if a callback adds a system and the vector reallocates.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreUpdate();

  fixedAccumulator_ += Time::deltaTime;
  // Leftover time carries over: with a fixed step of 0.02, a 0.05 frame runs two steps and keeps
  // 0.01. The small tolerance stops rounding error from pushing a due step into the next frame.
  while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-6f) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::inFixedStep = true;
    Time::fixedTime += Time::fixedDeltaTime;
    // Components not yet started may join here, but Walk skips them. RunStarts comes after this
    // loop, so their first FixedUpdate falls in a later frame.
    JoinWoken();
    Walk(fixed_, [](Component* c) { c->FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::fixedDeltaTime);
    Time::inFixedStep = false;
  }

  RunStarts();
  JoinWoken();  // what Start woke and started updates this frame
  Walk(update_, [](Component* c) { c->Update(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
  JoinWoken();
  Walk(late_, [](Component* c) { c->LateUpdate(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();

  // Delayed destruction counts game time.
  for (size_t i = 0; i < delayedDestroy_.size();) {
    Delayed& d = delayedDestroy_[i];
    if (!Object::IsAlive(d.slot, d.gen)) { delayedDestroy_.erase(delayedDestroy_.begin() + i); continue; }
    d.remaining -= Time::deltaTime;
    if (d.remaining <= 0) {
      // Taken out before the erase, which leaves d referring to another element or past the end.
      // The index is not advanced, because the next entry moves into this place.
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
  // Rounds up, so a part frame counts as a whole one: 2.5 frames become 3. The small subtraction
  // keeps a ratio such as 3.00001 from becoming 4, and a negative time gives no frames.
  int frames = static_cast<int>(std::ceil(seconds / Time::kFrameStep - 1e-4f));
  Advance(std::max(frames, 0));
}

void World::FlushDestroyed() {
  // Hooks may destroy more objects: loop until nothing is pending.
  while (!pendingDestroy_.empty()) {
    std::vector<Object*> batch;
    // Hooks then append to the emptied queue, not to the batch being iterated.
    batch.swap(pendingDestroy_);
    // Read while every object in the batch still exists; after an earlier item frees one, its own
    // slot() could no longer be called.
    std::vector<std::pair<uint32_t, uint32_t>> ids;
    for (Object* o : batch) ids.push_back({o->slot(), o->generation()});
    for (size_t i = 0; i < batch.size(); ++i) {
      if (!Object::IsAlive(ids[i].first, ids[i].second)) continue;  // went with a parent
      if (auto* g = dynamic_cast<GameObject*>(batch[i])) DestroyNow(g);
      else if (auto* c = dynamic_cast<Component*>(batch[i])) DestroyComponentNow(c);
    }
  }
  JoinWoken();
  DropFreed();
}

void World::DestroyComponentNow(Component* c) {
  GameObject* g = c->go_;
  // The flag is cleared before the hook, so a nested disable does not call OnDisable twice.
  if (c->enableCalled_) { c->enableCalled_ = false; c->OnDisable(); }
  if (c->awoken_) c->OnDestroy();
  // Systems are told while the pointer is still valid; the erase below gives up the object's hold
  // on the component.
  for (System* s : systems_) s->ObjectDestroyed(c);
  freed_ = true;
  auto& v = g->components_;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->get() == c) { v.erase(it); break; }
}

void World::DestroyNow(GameObject* g) {
  // Disable, then OnDestroy, over the whole subtree; then free it.
  std::vector<GameObject*> tree;
  // Marking the whole tree first makes ScheduleDestroy ignore requests that hooks issue for
  // objects in it.
  g->ForEachInTree([&](GameObject* o) { tree.push_back(o); o->destroying_ = true; }, true);
  std::vector<std::pair<uint32_t, uint32_t>> ids;
  for (GameObject* o : tree) ids.push_back({o->slot(), o->generation()});
  for (size_t k = 0; k < tree.size(); ++k) {
    if (!Object::IsAlive(ids[k].first, ids[k].second)) continue;
    GameObject* o = tree[k];
    // The size is read again each turn, so a hook that adds a component to this object does not
    // break the loop.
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
  // A hook may already have freed the root of this tree, so g must not be touched before this
  // check.
  if (!Object::IsAlive(ids[0].first, ids[0].second)) return;
  Transform* t = g->transform_;
  // Unlinks the object first, so neither the parent's child list nor roots_ keeps a pointer to
  // freed memory.
  if (t->parent_) {
    auto& v = t->parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
    t->parent_ = nullptr;
  } else {
    RemoveRoot(g);
  }
  FreeObject(g);
}

// Frees depth first: children go before their parent, and systems hear of each component and then
// of the object before it is deleted. Hooks are not called here; DestroyNow has already run them.
void World::FreeObject(GameObject* g) {
  for (Transform* child : g->transform_->children_) {
    child->parent_ = nullptr;
    FreeObject(child->gameObject());
  }
  g->transform_->children_.clear();
  for (auto& c : g->components_) {
    for (System* s : systems_) s->ObjectDestroyed(c.get());
    if (c->awoken_) freed_ = true;
  }
  for (System* s : systems_) s->ObjectDestroyed(g);
  delete g;
}

// Live objects go through the normal destroy path, hooks included, before systems and clocks are
// reset. Systems stay registered, and nextSeq_ keeps counting.
void World::Clear() {
  std::vector<GameObject*> roots = roots_;
  for (GameObject* g : roots) ScheduleDestroy(g, 0);
  FlushDestroyed();
  delayedDestroy_.clear();
  fixedAccumulator_ = 0;
  for (System* s : systems_) s->Reset();
  Time::Reset();
}

// Goes over awake_ directly instead of using Walk, so disabled and not yet started components are
// told too.
void World::SendPause(bool paused) {
  JoinWoken();
  ++walking_;
  for (size_t i = 0; i < awake_.size(); ++i)
    if (Component* c = awake_[i].live(); c && !c->destroying_) c->OnApplicationPause(paused);
  --walking_;
}

// Reaches the same components as SendPause; raising walking_ lets a handler wake others without
// changing the list under the loop.
void World::SendQuit() {
  JoinWoken();
  ++walking_;
  for (size_t i = 0; i < awake_.size(); ++i)
    if (Component* c = awake_[i].live(); c && !c->destroying_) c->OnApplicationQuit();
  --walking_;
}

}  // namespace tv
