/*
 * Runs delayed callbacks and coroutines for game objects, counting both down once per frame. The
 * free functions in Timers and Routines forward to one Scheduler, which joins the World as a
 * system and is then driven through Update and EndOfFrame. A coroutine runs inside Resume until an
 * awaiter calls Suspend, which stores the innermost handle and its wait in the entry that current_
 * points at. Cancelling marks entries dead; Sweep removes them once updating_ is back at zero, so
 * callbacks may add, cancel or stop entries while the lists are being walked.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tv {

namespace {
// Frame lengths are floats: 60 steps of 1/60 s may sum to a hair under 1 s.
constexpr float kEps = 1e-5f;
// Catch-up limit for a repeating timer whose interval is shorter than a frame.
constexpr int kMaxFiresPerFrame = 64;
}  // namespace

// ---- Routine ----------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far has no other owner, so it is destroyed before the handle is
    // overwritten; emptying `o` afterwards keeps its destructor from destroying the same frame
    // twice.
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void detail::SuspendCurrent(std::coroutine_handle<> h, WaitRequest req) { Scheduler::Get().Suspend(h, std::move(req)); }

// ---- Scheduler --------------------------------------------------------------

Scheduler& Scheduler::Get() {
  static Scheduler* s = [] {
    auto* p = new Scheduler();  // lives as long as the World
    World::Get().AddSystem(p);
    return p;
  }();
  return *s;
}

namespace {
// Joins the World at start-up, so that it never enters the system list in the middle of a frame.
const bool kJoined = (Scheduler::Get(), true);
}  // namespace

// Returns 0 for an empty function. A bound request with a null owner becomes an unbound timer, and
// a negative delay or interval counts as 0.
TimerId Scheduler::AddTimer(Object* owner, bool bound, float delay, float interval, int repeat, bool realtime,
                            std::function<void()> fn) {
  if (!fn) return 0;
  Timer t;
  t.id = nextId_++;
  t.bound = bound && owner;
  if (t.bound) {
    t.owner = owner;
    t.slot = owner->slot();
    t.gen = owner->generation();
  }
  t.remaining = std::max(delay, 0.f);
  t.interval = std::max(interval, 0.f);
  t.repeatLeft = repeat;
  t.realtime = realtime;
  // Update skips a timer in its creation frame, so even a zero delay fires in the next frame at
  // the earliest.
  t.createdFrame = Time::frameCount;
  t.fn = std::move(fn);
  timers_.push_back(std::move(t));
  return timers_.back().id;
}

// The pointer aims into timers_, so it must not be kept across AddTimer, which can move the
// vector.
Scheduler::Timer* Scheduler::FindTimer(TimerId id) {
  if (!id) return nullptr;
  for (auto& t : timers_)
    if (t.id == id) return t.dead ? nullptr : &t;
  return nullptr;
}

void Scheduler::Update() {
  // Holds Sweep off, nested calls included, so that indices and entries stay put during both
  // loops.
  ++updating_;
  const int64_t frame = Time::frameCount;

  // Timers (by index: callbacks may add timers and move the vector).
  size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    Timer& t = timers_[i];
    if (t.dead) continue;
    // The owner is looked up by slot and generation; its pointer is not followed, since the object
    // may be gone.
    if (t.bound && !Object::IsAlive(t.slot, t.gen)) { t.dead = true; continue; }
    if (t.createdFrame >= frame) continue;
    t.remaining -= t.realtime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Spends the time owed. With 0.1 s remaining, an interval of 0.25 s and a frame of 0.6 s,
    // remaining goes to -0.5 and the timer fires at -0.5, -0.25 and 0, then stops at 0.25.
    for (int fires = 0; fires < kMaxFiresPerFrame; ++fires) {
      Timer& cur = timers_[i];
      if (cur.dead || cur.remaining > kEps) break;
      // An endless timer holds -1, which is never decremented and so never reaches the 0 that
      // marks the last call.
      if (cur.repeatLeft > 0) --cur.repeatLeft;
      bool last = cur.repeatLeft == 0;
      // With an interval of 1e-4 s or less the timer fires once per frame instead of running up to
      // the catch-up limit.
      bool again = !last && cur.interval > 1e-4f;
      std::function<void()> fn;
      if (last) {
        cur.dead = true;
        fn = std::move(cur.fn);
      } else {
        // Adding the interval keeps the overshoot, so a repeating timer does not drift; the
        // near-zero case starts afresh and builds up no debt.
        cur.remaining = again ? cur.remaining + cur.interval : cur.interval;
        // A copy is called, because the callback may add a timer and so move the stored function
        // while it runs.
        fn = cur.fn;
      }
      fn();
      if (!again) break;
    }
  }

  // Routines waiting on time, a condition or the next frame.
  n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.dead || e.running) continue;
    // IsAlive has to come first: the owner pointer is followed only once the slot and generation
    // have matched.
    if (!Object::IsAlive(e.slot, e.gen) || !e.owner->gameObject() || !e.owner->gameObject()->activeInHierarchy()) {
      Kill(e);
      continue;
    }
    // Passes over waits begun this frame. A 1 s wait begun in frame 10 at 60 frames a second is
    // counted from frame 11 and ends in frame 70.
    if (e.waitFrame >= frame || e.wait.kind == detail::WaitKind::EndOfFrame) continue;
    bool ready = false;
    switch (e.wait.kind) {
      case detail::WaitKind::Seconds:
      case detail::WaitKind::Realtime:
        e.wait.seconds -= e.wait.kind == detail::WaitKind::Seconds ? Time::deltaTime : Time::unscaledDeltaTime;
        ready = e.wait.seconds <= kEps;
        break;
      case detail::WaitKind::Until:
        ready = !e.wait.until || e.wait.until();
        break;
      default:
        ready = true;
        break;
    }
    if (ready && !e.dead) Resume(e);
  }
  --updating_;
  Sweep();
}

void Scheduler::EndOfFrame() {
  ++updating_;
  // Tells Suspend that a new end-of-frame wait belongs to the next frame; otherwise a loop around
  // WaitEndOfFrame could be stamped as due in this same phase.
  inEndOfFrame_ = true;
  const int64_t frame = Time::frameCount;
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.dead || e.running || e.wait.kind != detail::WaitKind::EndOfFrame || e.waitFrame >= frame) continue;
    if (!Object::IsAlive(e.slot, e.gen)) { Kill(e); continue; }
    Resume(e);
  }
  inEndOfFrame_ = false;
  --updating_;
  Sweep();
}

// Pointer, slot and generation must all agree, so an entry made for an earlier object at the same
// address is left alone.
void Scheduler::ObjectDestroyed(Object* obj) {
  for (auto& t : timers_)
    if (t.bound && t.owner == obj && t.slot == obj->slot() && t.gen == obj->generation()) t.dead = true;
  for (auto& e : routines_)
    if (!e->dead && static_cast<Object*>(e->owner) == obj && e->slot == obj->slot() && e->gen == obj->generation())
      Kill(*e);
}

// Matches owners placed directly on obj; Update's activeInHierarchy test stops those below an
// inactive parent. Timers keep running.
void Scheduler::ObjectDeactivated(GameObject* obj) {
  for (auto& e : routines_)
    if (!e->dead && Object::IsAlive(e->slot, e->gen) && e->owner->gameObject() == obj) Kill(*e);
}

// nextId_ is not rewound, so an id from before the reset cannot match a newer timer or routine.
void Scheduler::Reset() {
  for (auto& t : timers_) t.dead = true;
  for (auto& e : routines_) Kill(*e);
  Sweep();
}

void Scheduler::Sweep() {
  if (updating_ > 0) return;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }), timers_.end());
  // A dead routine stays listed until it has stopped running and Kill has destroyed its frame and
  // cleared root.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running && !e->root; }),
                  routines_.end());
}

RoutineId Scheduler::StartRoutine(Component* owner, Routine r) {
  // From here the frame belongs to the scheduler, so each early exit below has to destroy it by
  // hand.
  Routine::Handle h = r.release();
  if (!h) return 0;
  if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    Log::Warning("Routine not started: its owner is " + std::string(owner ? "inactive" : "missing"));
    h.destroy();
    return 0;
  }
  auto e = std::make_unique<RoutineEntry>();
  e->id = nextId_++;
  e->owner = owner;
  e->slot = owner->slot();
  e->gen = owner->generation();
  e->root = h;
  e->resumeAt = h;
  RoutineEntry* p = e.get();
  routines_.push_back(std::move(e));
  // Read before Sweep, which deletes the entry if the routine ended during its first run. The
  // caller then gets a non-zero id that IsRunning reports as false.
  RoutineId id = p->id;
  Resume(*p);
  Sweep();
  return id;
}

Scheduler::RoutineEntry* Scheduler::FindRoutine(RoutineId id) {
  if (!id) return nullptr;
  for (auto& e : routines_)
    if (e->id == id) return e->dead ? nullptr : e.get();
  return nullptr;
}

void Scheduler::Resume(RoutineEntry& e) {
  // A routine may start another one, so the outer entry is saved here and put back afterwards.
  RoutineEntry* prev = current_;
  current_ = &e;
  e.running = true;
  // Cleared so that a kind still None after resume() shows that the coroutine suspended without
  // going through Suspend.
  e.wait = detail::WaitRequest{};
  ++updating_;
  try {
    e.resumeAt.resume();
  } catch (...) {
    e.running = false;
    current_ = prev;
    --updating_;
    Kill(e);
    throw;
  }
  e.running = false;
  current_ = prev;
  --updating_;
  if (e.dead || e.root.done()) {
    e.dead = false;  // let Kill destroy the frame now that it is not running
    Kill(e);
  } else if (e.wait.kind == detail::WaitKind::None) {
    Log::Error("A routine awaited something that is not a routine wait; it is stopped");
    Kill(e);
  }
}

// Destroys the frame at once, or only marks the entry while its coroutine is on the stack; Resume
// finishes the job when control returns.
void Scheduler::Kill(RoutineEntry& e) {
  if (e.dead) return;
  e.dead = true;
  if (e.running) return;  // its frame goes when it suspends
  if (e.root) {
    Routine::Handle h = e.root;
    e.root = {};
    e.wait.until = nullptr;
    h.destroy();  // destroys nested routines suspended inside it too
  }
}

void Scheduler::Suspend(std::coroutine_handle<> h, detail::WaitRequest req) {
  if (!current_) {
    Log::Error("A routine wait was awaited outside Routines::Start; it will never resume");
    return;
  }
  current_->resumeAt = h;
  current_->wait = std::move(req);
  // End-of-frame waits begun during the EndOfFrame phase wait for the next frame's end.
  bool eof = current_->wait.kind == detail::WaitKind::EndOfFrame;
  // In frame 10, a wait begun before the EndOfFrame phase is stamped 9 and resumes at the end of
  // frame 10; one begun within that phase is stamped 10 and resumes at the end of frame 11.
  current_->waitFrame = eof && !inEndOfFrame_ ? Time::frameCount - 1 : Time::frameCount;
}

// ---- Facades ----------------------------------------------------------------

namespace Timers {
TimerId After(Object* owner, float seconds, std::function<void()> fn, bool realtime) {
  return Scheduler::Get().AddTimer(owner, true, seconds, 0, 1, realtime, std::move(fn));
}
// The first call comes after one full interval. A count of 0 creates nothing, and each negative
// count is stored as -1.
TimerId Every(Object* owner, float interval, std::function<void()> fn, bool realtime, int repeatCount) {
  if (repeatCount == 0) return 0;
  return Scheduler::Get().AddTimer(owner, true, interval, interval, repeatCount < 0 ? -1 : repeatCount, realtime,
                                   std::move(fn));
}
TimerId Unbound(float seconds, std::function<void()> fn) {
  return Scheduler::Get().AddTimer(nullptr, false, seconds, 0, 1, false, std::move(fn));
}
// Only marks the timer, so a repeating timer may cancel itself from its own callback; the catch-up
// loop sees the mark and stops.
void Cancel(TimerId id) {
  if (auto* t = Scheduler::Get().FindTimer(id)) {
    t->dead = true;
  }
}
void CancelAll(Object* owner) {
  if (owner) Scheduler::Get().CancelOwner(owner);
}
int Pending(Object* owner) { return owner ? Scheduler::Get().CountOwner(owner) : 0; }
bool IsPending(TimerId id) { return Scheduler::Get().FindTimer(id) != nullptr; }
}  // namespace Timers

namespace Routines {
RoutineId Start(Component* owner, Routine r) { return Scheduler::Get().StartRoutine(owner, std::move(r)); }
void Stop(RoutineId id) {
  if (auto* e = Scheduler::Get().FindRoutine(id)) Scheduler::Get().Kill(*e);
}
void StopAll(Component* owner) {
  if (owner) Scheduler::Get().KillOwner(owner);
}
bool IsRunning(RoutineId id) { return Scheduler::Get().FindRoutine(id) != nullptr; }
int Count(Component* owner) { return owner ? Scheduler::Get().CountRoutines(owner) : 0; }
}  // namespace Routines

// Reads the owner's slot and generation, so the owner must still be a valid object.
void Scheduler::CancelOwner(Object* owner) {
  for (auto& t : timers_)
    if (t.bound && !t.dead && t.owner == owner && t.slot == owner->slot() && t.gen == owner->generation()) t.dead = true;
}

int Scheduler::CountOwner(Object* owner) const {
  int n = 0;
  for (auto& t : timers_)
    if (t.bound && !t.dead && t.owner == owner && t.slot == owner->slot() && t.gen == owner->generation()) ++n;
  return n;
}

void Scheduler::KillOwner(Component* owner) {
  for (auto& e : routines_)
    if (!e->dead && e->owner == owner && e->slot == owner->slot() && e->gen == owner->generation()) Kill(*e);
}

int Scheduler::CountRoutines(Component* owner) const {
  int n = 0;
  for (auto& e : routines_)
    if (!e->dead && e->owner == owner && e->slot == owner->slot() && e->gen == owner->generation()) ++n;
  return n;
}

}  // namespace tv
