// Timers and routines: the two ways game code waits.
//
// Timers call a function after a delay (or every interval). Each is bound to an owner
// object: when the owner is destroyed its timers are dropped without firing.
// `Timers::Unbound` is the one timer that belongs to nobody.
//
//   Timers::After(this, 1.0f, [this] { CompleteLevel(); });
//   TimerId t = Timers::Every(this, 0.5f, [this] { Blink(); }, false, 6);
//
// Routines are C++20 coroutines run on a component. They end when the component is
// destroyed or its object is deactivated, like the routines of the component engines
// this model follows. Stopping routines leaves timers alone, and the reverse.
//
//   Routine Level_X::Intro() {
//     co_await WaitSeconds(0.5f);                 // game time (stops at time scale 0)
//     co_await WaitUntil([this] { return ready; });  // tested once per frame
//     co_await Blink(3);                          // a nested routine, run to its end
//     co_await WaitEndOfFrame();
//   }
//   Routines::Start(this, Intro());
//
// Both tick in the World's Update phase (timers first, then routines); end-of-frame
// waits resume in the EndOfFrame phase. A wait that starts during frame N is first
// counted in frame N+1, so a 1 s wait takes a full second of frames.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace tv {

class Component;

using TimerId = uint64_t;    // 0: none
using RoutineId = uint64_t;  // 0: none

namespace Timers {
// Calls fn once after `seconds` (game time, or real time when `realtime`).
TimerId After(Object* owner, float seconds, std::function<void()> fn, bool realtime = false);
// Calls fn every `interval`; `repeatCount` calls in all (-1: until cancelled).
TimerId Every(Object* owner, float interval, std::function<void()> fn, bool realtime = false,
              int repeatCount = -1);
// A game-time one-shot bound to no object: it fires even when whoever asked for it is gone.
TimerId Unbound(float seconds, std::function<void()> fn);
void Cancel(TimerId id);
void CancelAll(Object* owner);
// Timers of `owner` that have not finished.
int Pending(Object* owner);
bool IsPending(TimerId id);
}  // namespace Timers

// The coroutine type of routines. Move-only; owns its frame until started or awaited.
class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it at once, nested, and continues when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() const noexcept {}

  Handle release() { Handle h = h_; h_ = {}; return h; }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {
enum class WaitKind { None, Seconds, Realtime, Until, EndOfFrame, Frame };
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;  // left to wait
  std::function<bool()> until;
};
// Hands the wait to the routine being resumed (the scheduler's current one).
void SuspendCurrent(std::coroutine_handle<> h, WaitRequest req);
struct WaitAwaiter {
  WaitRequest req;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { SuspendCurrent(h, std::move(req)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitSeconds(float s) { return {{detail::WaitKind::Seconds, s, {}}}; }
inline detail::WaitAwaiter WaitRealtime(float s) { return {{detail::WaitKind::Realtime, s, {}}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> cond) {
  return {{detail::WaitKind::Until, 0, std::move(cond)}};
}
inline detail::WaitAwaiter WaitEndOfFrame() { return {{detail::WaitKind::EndOfFrame, 0, {}}}; }
inline detail::WaitAwaiter WaitFrame() { return {{detail::WaitKind::Frame, 0, {}}}; }

namespace Routines {
// Runs r on owner at once, up to its first wait. Returns 0 (and drops r) when the owner
// is null, destroyed or inactive.
RoutineId Start(Component* owner, Routine r);
void Stop(RoutineId id);
void StopAll(Component* owner);
bool IsRunning(RoutineId id);
int Count(Component* owner);
}  // namespace Routines

// The World system behind Timers and Routines. Added to the World on first use.
class Scheduler final : public System {
 public:
  static Scheduler& Get();

  void Update() override;
  void EndOfFrame() override;
  void ObjectDestroyed(Object* obj) override;
  void ObjectDeactivated(GameObject* obj) override;
  void Reset() override;
  int Order() const override { return 100; }  // before tweens (Tweens: 200)

  // Internal.
  struct Timer {
    TimerId id = 0;
    bool bound = false;
    uint32_t slot = 0, gen = 0;
    Object* owner = nullptr;
    double interval = 0, remaining = 0;  // double: long timers sum many frames
    int repeatLeft = 1;  // -1: endless
    bool realtime = false;
    int64_t createdFrame = 0;
    bool dead = false;
    std::function<void()> fn;
  };
  struct RoutineEntry {
    RoutineId id = 0;
    Component* owner = nullptr;
    uint32_t slot = 0, gen = 0;
    Routine::Handle root;
    std::coroutine_handle<> resumeAt;  // the innermost suspended routine
    detail::WaitRequest wait;
    int64_t waitFrame = 0;  // frame the wait began (not counted)
    bool running = false;
    bool dead = false;
  };
  TimerId AddTimer(Object* owner, bool bound, float delay, float interval, int repeat, bool realtime,
                   std::function<void()> fn);
  Timer* FindTimer(TimerId id);
  RoutineId StartRoutine(Component* owner, Routine r);
  RoutineEntry* FindRoutine(RoutineId id);
  void Kill(RoutineEntry& e);
  void Suspend(std::coroutine_handle<> h, detail::WaitRequest req);
  void CancelOwner(Object* owner);
  int CountOwner(Object* owner) const;
  void KillOwner(Component* owner);
  int CountRoutines(Component* owner) const;

 private:
  Scheduler() = default;
  void Resume(RoutineEntry& e);
  void Sweep();

  std::vector<Timer> timers_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineEntry* current_ = nullptr;
  uint64_t nextId_ = 1;
  int updating_ = 0;
  bool inEndOfFrame_ = false;
};

}  // namespace tv
