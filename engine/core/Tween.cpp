/*
 * Runs tweens, which move a value from start to end over time, and sequences, which place tweens
 * and callbacks on a shared timeline. Factories build a tween in the TweenSystem and hand back a
 * TweenRef holding only its id, so a handle to a freed tween finds nothing. Each frame Update
 * ticks the top-level tweens: Tick spends the delay, StartUp captures the start value, and GoTo
 * turns the position into a loop and a fraction for Apply. A sequence's Apply moves a playhead
 * that drives its steps. Killing only sets a flag; Sweep frees tweens when no update or callback
 * is under way.
 */
#include "engine/core/Tween.h"

#include <cstdint>  // before tweeny (GCC 12)
#include <tweeny/tweeny.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace tv {

// ---- Eases ------------------------------------------------------------------

float EvaluateEase(Ease e, float t) {
  // Both ends are returned exactly, so a tween lands on its end value without rounding error; in
  // between, the Back and Elastic eases may leave 0..1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using E = tweeny::easing;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return E::sinusoidalIn.run(t, 0.f, 1.f);
    case Ease::OutSine: return E::sinusoidalOut.run(t, 0.f, 1.f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::InQuad: return E::quadraticIn.run(t, 0.f, 1.f);
    case Ease::OutQuad: return E::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::InCubic: return E::cubicIn.run(t, 0.f, 1.f);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.f, 1.f);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.f, 1.f);
    case Ease::InBack: return E::backIn.run(t, 0.f, 1.f);
    case Ease::OutBack: return E::backOut.run(t, 0.f, 1.f);
    case Ease::InOutBack: return E::backInOut.run(t, 0.f, 1.f);
    case Ease::InBounce: return E::bounceIn.run(t, 0.f, 1.f);
    case Ease::OutBounce: return E::bounceOut.run(t, 0.f, 1.f);
    case Ease::InOutBounce: return E::bounceInOut.run(t, 0.f, 1.f);
    case Ease::InElastic: return E::elasticIn.run(t, 0.f, 1.f);
    case Ease::OutElastic: return E::elasticOut.run(t, 0.f, 1.f);
    case Ease::InOutElastic: return E::elasticInOut.run(t, 0.f, 1.f);
    // The custom shape is held by the tween as a curve, which EaseAt tries first; with no curve
    // the result is linear.
    case Ease::Custom: return t;
  }
  return t;
}

namespace {
// Indexed by the enum's value, and an index found here is cast back to the enum, so the order must
// match the enum's.
const char* const kEaseNames[] = {"Linear",    "InSine",    "OutSine",      "InOutSine", "InQuad",     "OutQuad",
                                  "InOutQuad", "InCubic",   "OutCubic",     "InOutCubic", "InBack",    "OutBack",
                                  "InOutBack", "InBounce",  "OutBounce",    "InOutBounce", "InElastic", "OutElastic",
                                  "InOutElastic", "Custom"};
constexpr int kEaseCount = static_cast<int>(sizeof(kEaseNames) / sizeof(kEaseNames[0]));
const char* const kLoopNames[] = {"Restart", "Yoyo", "Incremental"};

// tolower is undefined for negative values, hence the casts to unsigned char.
bool EqualsNoCase(const std::string& a, const char* b) {
  size_t n = a.size();
  if (n != std::char_traits<char>::length(b)) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

template <class E>
bool ReadEnum(const Json& j, E& out, const char* const* names, int count, const char* what, LoadContext& ctx) {
  // Accepts the number or the name. A number out of range falls through to the error like an
  // unknown name, and out keeps its old value.
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v >= 0 && v < count) { out = static_cast<E>(v); return true; }
  } else if (j.is_string()) {
    std::string s = j.get<std::string>();
    for (int i = 0; i < count; ++i)
      if (EqualsNoCase(s, names[i])) { out = static_cast<E>(i); return true; }
  }
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? ", " : "") + std::string(names[i]);
  ctx.Error(std::string("expected ") + what + " (" + list + ")");
  return false;
}
}  // namespace

const char* EaseName(Ease e) {
  int i = static_cast<int>(e);
  return i >= 0 && i < kEaseCount ? kEaseNames[i] : "?";
}
bool ParseEase(const std::string& name, Ease* out) {
  for (int i = 0; i < kEaseCount; ++i)
    if (EqualsNoCase(name, kEaseNames[i])) { *out = static_cast<Ease>(i); return true; }
  return false;
}
const char* LoopTypeName(LoopType l) {
  int i = static_cast<int>(l);
  return i >= 0 && i < 3 ? kLoopNames[i] : "?";
}
bool ParseLoopType(const std::string& name, LoopType* out) {
  for (int i = 0; i < 3; ++i)
    if (EqualsNoCase(name, kLoopNames[i])) { *out = static_cast<LoopType>(i); return true; }
  return false;
}
bool ReadField(const Json& j, Ease& out, LoadContext& ctx) { return ReadEnum(j, out, kEaseNames, kEaseCount, "an ease", ctx); }
bool ReadField(const Json& j, LoopType& out, LoadContext& ctx) { return ReadEnum(j, out, kLoopNames, 3, "a loop type", ctx); }

// ---- The tween model ---------------------------------------------------------

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

// t is not clamped: overshooting eases and incremental loops need values beyond the two ends.
inline float LerpU(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpU(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 LerpU(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color LerpU(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

Ease g_defaultEase = Ease::OutQuad;
class TweenSystem;
TweenSystem& Sys();
}  // namespace

// Holds the settings, timing and callbacks shared by all tweens; subclasses supply Capture and
// Apply. A tween is owned either by the system's active list or, once it is a step, by its
// sequence, and parent tells which.
class Tween {
 public:
  virtual ~Tween();

  uint64_t id = 0;
  // Lifetime bindings.
  bool bound = false, linked = false;
  // Compared for identity only in Targets. Whether the object still exists is asked through slot
  // and generation, so a destroyed target is not dereferenced by Alive.
  Object* target = nullptr;
  uint32_t slot = 0, gen = 0, linkSlot = 0, linkGen = 0;
  // Settings.
  float duration = 0, delay = 0;
  Ease ease = g_defaultEase;
  std::shared_ptr<AnimationCurve> curve;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool realtime = false, relative = false, from = false, autoKill = true;
  std::function<void()> onComplete, onUpdate, onStepComplete;
  // State.
  Tween* parent = nullptr;  // the sequence holding it
  // A killed tween waits to be freed and is invisible to handles. A complete one stays usable when
  // autoKill is off and can be restarted.
  bool started = false, killed = false, paused = false, complete = false;
  double delayLeft = 0, position = 0;  // double: long tweens sum many frames
  // loop is the loop last shown, and stepsDone counts the loops already reported to
  // onStepComplete.
  int loop = 0, stepsDone = 0;
  int64_t createdFrame = 0;

  void Bind(Object* t) {
    target = t;
    bound = t != nullptr;
    if (t) { slot = t->slot(); gen = t->generation(); }
  }
  bool Alive() const {
    return (!bound || Object::IsAlive(slot, gen)) && (!linked || Object::IsAlive(linkSlot, linkGen));
  }
  bool Targets(const Object* o) const { return bound && target == o && slot == o->slot() && gen == o->generation(); }
  // Leaves the delay out, whereas NestedTotal includes it and counts an endless tween as one loop,
  // because a sequence needs a finite length.
  float LoopedDuration() const { return loops < 0 ? kInf : duration * loops; }
  float NestedTotal() const { return delay + duration * std::max(loops, 1); }

  // Runs after the delay, not at creation, so the start value is whatever the property holds when
  // movement begins.
  void StartUp() {
    started = true;
    Capture();
  }
  float EaseAt(float t) const {
    if (curve) return curve->Evaluate(std::clamp(t, 0.f, 1.f));
    return EvaluateEase(ease, t);
  }
  // Odd yoyo loops run backwards: a quarter into loop 1 evaluates the ease at 0.75. Incremental
  // loops pass their index on, so that each continues from where the last one ended.
  void Render(int atLoop, float t) {
    bool back = loopType == LoopType::Yoyo && (atLoop % 2) == 1;
    Apply(EaseAt(back ? 1 - t : t), loopType == LoopType::Incremental ? atLoop : 0);
  }
  // Shows the state `pos` seconds after the start; fires OnStepComplete for loops passed.
  // Returns true at (or past) the end.
  bool GoTo(double pos) {
    // The slack lets a sum of frame steps that falls a hair short of the end count as finished.
    bool finished = loops >= 0 && pos >= static_cast<double>(LoopedDuration()) - 1e-5;
    int newLoop;
    float t;
    if (finished) {
      newLoop = std::max(loops, 1) - 1;
      t = 1;
    } else if (duration <= 0) {
      newLoop = 0;
      t = 1;
    } else {
      // With a duration of 0.5, position 1.25 gives q = 2.5: loop 2, half way through.
      double q = pos / duration;
      // Without this, rounding could give q = 1.9999999 and show the end of loop 1 where loop 2
      // should begin.
      if (std::fabs(q - std::round(q)) < 1e-5) q = std::round(q);  // on a loop boundary
      newLoop = static_cast<int>(std::floor(q));
      t = std::clamp(static_cast<float>(q - newLoop), 0.f, 1.f);
    }
    int done = finished ? std::max(loops, 1) : newLoop;
    if (newLoop != loop) {
      if (newLoop > loop) {
        // Shows the end of the loop being left, so a sequence drives its steps and callbacks up to
        // the end before LoopRestarted rewinds them. Yoyo skips the rewind because its next loop
        // plays back from there.
        Render(loop, 1);
        if (loopType != LoopType::Yoyo) LoopRestarted();
      }
      loop = newLoop;
    }
    Render(loop, t);
    // A step driven backwards gives up the loops it has left, so they are reported again when it
    // moves forward.
    if (done < stepsDone) stepsDone = done;
    // A long frame can pass several loops, each reported once; the killed test stops this when a
    // callback kills the tween.
    while (stepsDone < done && !killed) {
      ++stepsDone;
      if (onStepComplete) onStepComplete();
    }
    return finished;
  }
  // Back to the start state (start values shown when it has started).
  void ResetToStart() {
    // started stays set, so a replay uses the values captured the first time instead of reading
    // the property again. The delay is waited out once more.
    position = 0;
    stepsDone = 0;
    complete = false;
    delayLeft = delay;
    if (started) {
      LoopRestarted();
      loop = 0;
      if (!IsSequence()) Render(0, 0);  // a sequence's steps were just rewound
    }
    loop = 0;
  }
  // Runs the end: shows the final state, calls OnComplete.
  void Finish() {
    // A tween whose target or link has been destroyed neither shows its end nor calls onComplete.
    if (killed || complete || !Alive()) return;
    // A tween finished during its delay still has to capture its values before the end can be
    // shown.
    if (!started) StartUp();
    delayLeft = 0;
    if (loops >= 0) {
      position = LoopedDuration();
      GoTo(position);
    } else {
      // An endless tween has no last loop, so the end of the current one is shown.
      Render(loop, 1);
    }
    // GoTo may have run an onStepComplete that killed the tween; its onComplete must then stay
    // silent.
    if (killed) return;
    complete = true;
    if (onComplete) onComplete();
  }
  // Drives a sequence step to `local` seconds into its slot (delay included).
  void DriveNested(float local) {
    if (killed || !Alive()) return;
    local = std::clamp(local, 0.f, NestedTotal());
    if (!started && local <= 0) return;  // not reached yet
    // With a delay of 0.5, a local time of 2 means 1.5 seconds into the tween itself.
    double pos = std::max(local - delay, 0.f);
    if (!started) {
      if (local < delay) return;
      StartUp();
      // No real position is negative, so the comparison below cannot skip the first drive, even at
      // position 0.
      position = -1;
    }
    // A step past its end is clamped to the same position every frame. Returning here keeps it
    // from writing its end value over a later step that drives the same property.
    if (pos == position) return;
    position = pos;
    bool finished = GoTo(pos);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (finished) {
      if (!complete) {
        complete = true;
        if (onComplete) onComplete();
      }
    } else {
      // Moving back from the end clears the flag, so onComplete can fire again on the next pass.
      complete = false;
    }
  }

  virtual bool IsSequence() const { return false; }
  virtual void Capture() {}
  // eased may lie outside 0..1; loopOffset is the number of whole start-to-end spans to add, and
  // is zero unless the loop type is Incremental.
  virtual void Apply(float eased, int loopOffset) {}
  virtual void LoopRestarted() {}
  virtual void ForEachStep(const std::function<void(Tween&)>& fn) {}
};

namespace {

// Moves one value through a getter and a setter. The getter is called only in Capture; after that
// each frame is computed from start and end, so changes made to the property by others are
// overwritten.
template <class T>
class ValueTween final : public Tween {
 public:
  std::function<T()> get;
  std::function<void(T)> set;
  T endSetting{}, start{}, end{};
  std::function<void(T& start, T& end)> adjust;  // after capture (rotation paths)
  int channel = 0;  // the transform property it drives (0: a value of its own)

  void Capture() override {
    T cur = get();
    // With a current value of 3 and a setting of 10, the tween runs 3 to 10, or 3 to 13 when
    // relative. With from it runs the other way, 10 to 3 or 13 to 3.
    T goal = relative ? Add(cur, endSetting) : endSetting;
    if (from) {
      start = goal;
      end = cur;
    } else {
      start = cur;
      end = goal;
    }
    // Relative goals skip the adjustment, so a relative turn of 360 stays a full turn instead of
    // being wrapped.
    if (adjust && !relative) adjust(start, end);
    if (from) set(start);
  }
  // From 0 to 10 in incremental loop 2, an eased 0.5 becomes 2.5 and sets 25.
  void Apply(float e, int loopOffset) override { set(LerpU(start, end, e + static_cast<float>(loopOffset))); }
};

// A sine of vibrato half-waves that fades linearly and is zero at both ends, so the value returns
// to its start. With vibrato 2, e = 0.25 gives 0.75 and e = 0.75 gives -0.25; elasticity scales
// only the negative side, so 0.5 turns the latter into -0.125.
float PunchShape(float e, int vibrato, float elasticity) {
  if (e <= 0 || e >= 1) return 0;
  float v = std::sin(e * kPi * static_cast<float>(std::max(vibrato, 1))) * (1 - e);
  return v < 0 ? v * std::clamp(elasticity, 0.f, 1.f) : v;
}

// Shakes a value around the one captured at the start. Each frame is an offset from that start
// rather than from the last frame, so errors do not add up; the loop offset is ignored.
template <class T>
class PunchTween final : public Tween {
 public:
  std::function<T()> get;
  std::function<void(T)> set;
  T punch{}, start{};
  int vibrato = 10;
  float elasticity = 1;
  void Capture() override { start = get(); }
  void Apply(float e, int) override { set(start + punch * PunchShape(e, vibrato, elasticity)); }
};

// Plays steps against a playhead in seconds. It owns its step tweens, and they advance only
// through DriveNested, never through Update.
class SequenceTween final : public Tween {
 public:
  // Holds either a tween or a callback; `at` is its start on the sequence's timeline.
  struct Step {
    float at = 0;
    std::unique_ptr<Tween> tween;
    std::function<void()> callback;
  };
  std::vector<Step> steps;  // sorted by `at`, insertion order among equals
  float lastAddedAt = 0;
  // Starting below zero lets a callback placed at 0 count as crossed on the first drive.
  float playhead = -1;  // -1: before the start

  bool IsSequence() const override { return true; }
  void AddStep(Step s) {
    // upper_bound puts a new step behind those with the same time, which keeps the order of
    // insertion.
    auto it = std::upper_bound(steps.begin(), steps.end(), s.at, [](float at, const Step& x) { return at < x.at; });
    steps.insert(it, std::move(s));
  }
  // The sequence's own ease bends the playhead, and so the timing of all its steps. The loop
  // offset is unused, so incremental loops replay the same motion.
  void Apply(float e, int) override { DriveTo(e * duration); }
  // Steps are visited in time order going forward and in reverse order going back, so that where
  // several drive one property, the one nearest the playhead's direction of travel writes last.
  void DriveTo(float p) {
    bool fwd = p >= playhead;
    float prev = playhead;
    playhead = p;
    size_t n = steps.size();
    for (size_t k = 0; k < n && !killed; ++k) {
      Step& s = steps[fwd ? k : n - 1 - k];
      if (s.tween) {
        s.tween->DriveNested(p - s.at);
      } else if (s.callback) {
        // One end of the interval is open, so a callback is not fired twice by neighbouring
        // frames. For one at 1.0, moving 0.9 to 1.0 fires it and 1.0 to 1.1 does not; moving back,
        // 1.1 to 0.9 fires it again.
        bool crossed = fwd ? (prev < s.at && s.at <= p) : (p < s.at && s.at <= prev);
        if (crossed) {
          auto fn = s.callback;  // the callback may add steps
          fn();
        }
      }
      // Steps added meanwhile wait for the next drive, and a list that shrank is not indexed past
      // its end.
      n = std::min(n, steps.size());
    }
  }
  void LoopRestarted() override {
    // Goes from last to first, so that when several steps drive the same property, the earliest
    // one's start value is what remains.
    for (size_t k = steps.size(); k-- > 0;) {
      Tween* t = steps[k].tween.get();
      if (t && t->started && !t->killed && t->Alive()) {
        t->ResetToStart();
        // Marks the step as not yet driven; left at 0, DriveNested would take a first drive to 0
        // as no change.
        t->position = -1;
      }
    }
    playhead = -1;
  }
  void ForEachStep(const std::function<void(Tween&)>& fn) override {
    // Visits nested sequences too, each step before its own steps.
    for (auto& s : steps)
      if (s.tween) {
        fn(*s.tween);
        s.tween->ForEachStep(fn);
      }
  }
};

// Owns the top-level tweens and ticks them each frame. Callbacks may create, kill or detach tweens
// at any time, so the list may grow and hold empty entries during an update but shrinks only in
// Sweep.
class TweenSystem final : public System {
 public:
  std::vector<std::unique_ptr<Tween>> active;
  // Covers sequence steps as well as top-level tweens, which is how a handle still finds a tween
  // after it joined a sequence. The destructor removes the entry.
  std::unordered_map<uint64_t, Tween*> byId;
  uint64_t nextId = 1;
  // A count rather than a flag, since a callback inside Update may call Kill or Complete, which
  // hold it again.
  int updating = 0;

  int Order() const override { return 200; }  // after the Scheduler (100)

  // May be called from a callback during Update: the list may reallocate, but the tweens stay at
  // their addresses.
  template <class T> T* Make() {
    auto p = std::make_unique<T>();
    T* raw = p.get();
    raw->id = nextId++;
    raw->ease = g_defaultEase;
    raw->createdFrame = Time::frameCount;
    byId[raw->id] = raw;
    active.push_back(std::move(p));
    return raw;
  }
  Tween* Find(uint64_t id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }
  // Takes a not yet started top-level tween out of the list (to become a sequence step).
  std::unique_ptr<Tween> Detach(Tween* t) {
    // Leaves an empty entry behind instead of erasing it, which would shift the indices of an
    // Update in progress; Sweep removes it.
    for (auto& p : active)
      if (p.get() == t) return std::move(p);
    return nullptr;
  }

  void Update() override {
    ++updating;
    const int64_t frame = Time::frameCount;
    // The count is fixed up front, so tweens made by callbacks in this pass are not ticked in it.
    size_t n = active.size();
    for (size_t i = 0; i < n; ++i) {
      Tween* t = active[i].get();
      if (!t || t->killed || t->paused || t->complete) continue;
      // A lost target or link ends the tween quietly, with no onComplete.
      if (!t->Alive()) { t->killed = true; continue; }
      // A tween first moves in the frame after it was made, so it does not receive the delta of a
      // frame that had begun before it existed.
      if (t->createdFrame >= frame) continue;
      Tick(*t, t->realtime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    --updating;
    Sweep();
  }

  void Tick(Tween& t, double dt) {
    if (t.delayLeft > 0) {
      t.delayLeft -= dt;
      if (t.delayLeft > 0) return;
      // Time beyond the delay is passed on to the motion: with 0.01 left and a step of 0.016, the
      // tween starts 0.006 in.
      dt = -t.delayLeft;
      t.delayLeft = 0;
    }
    if (!t.started) t.StartUp();
    t.position += dt;
    bool finished = t.GoTo(t.position);
    if (t.killed) return;
    if (t.onUpdate) t.onUpdate();
    // onUpdate may have killed or completed the tween already; onComplete must not run a second
    // time.
    if (finished && !t.killed && !t.complete) {
      t.complete = true;
      if (t.onComplete) t.onComplete();
      // onComplete may call Restart, which clears complete; the tween then has to live on.
      if (t.complete && t.autoKill) t.killed = true;
    }
  }

  void Sweep() {
    if (updating > 0) return;
    active.erase(std::remove_if(active.begin(), active.end(),
                                [](const std::unique_ptr<Tween>& p) { return !p || p->killed; }),
                 active.end());
  }

  // No callbacks run here. During an update the tweens are only flagged, and a later Sweep frees
  // them.
  void Reset() override {
    for (auto& p : active)
      if (p) p->killed = true;
    Sweep();
  }
};

TweenSystem& Sys() {
  static TweenSystem* s = [] {
    auto* p = new TweenSystem();  // lives as long as the World
    World::Get().AddSystem(p);
    return p;
  }();
  return *s;
}

// Joins the World at start-up, so that it never enters the system list in the middle of a frame.
const bool kJoined = (Sys(), true);

// Held while callbacks may run outside Update, so nothing is freed under them.
struct Busy {
  // Releasing the count does not sweep, so a tween killed under it stays in memory until the next
  // Update.
  Busy() { ++Sys().updating; }
  ~Busy() { --Sys().updating; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

// Finds the outermost sequence; TakeStep uses it to refuse a sequence that already contains the
// one it would join.
Tween* Top(Tween* t) {
  while (t && t->parent) t = t->parent;
  return t;
}

}  // namespace

Tween::~Tween() { Sys().byId.erase(id); }

// ---- TweenRef ----------------------------------------------------------------

Tween* TweenRef::get() const {
  // Id 0 is the empty handle. A killed tween is reported as gone at once, though it may not be
  // freed yet.
  Tween* t = id_ ? Sys().Find(id_) : nullptr;
  return t && !t->killed ? t : nullptr;
}
// Also true while the tween waits out its delay.
bool TweenRef::IsPlaying() const {
  Tween* t = get();
  return t && !t->paused && !t->complete;
}
bool TweenRef::IsComplete() const {
  Tween* t = get();
  return t && t->complete;
}
// A step not yet reached has position -1, which reads as 0 here. The delay is not counted.
float TweenRef::Elapsed() const {
  Tween* t = get();
  return t ? static_cast<float>(std::max(t->position, 0.0)) : 0.f;
}
// Infinite for an endless tween when loops are included; the delay is left out.
float TweenRef::Duration(bool includeLoops) const {
  Tween* t = get();
  if (!t) return 0;
  return includeLoops ? t->LoopedDuration() : t->duration;
}

// Runs the statement after it only if the handle still finds a live tween, so chained settings on
// an empty or expired handle do nothing.
#define TV_WITH(t) \
  if (Tween* t = get())

TweenRef TweenRef::SetEase(Ease e) const {
  // EaseAt prefers a curve, so an earlier one has to be dropped for the named ease to count.
  TV_WITH(t) { t->ease = e; t->curve.reset(); }
  return *this;
}
TweenRef TweenRef::SetEase(AnimationCurve curve) const {
  TV_WITH(t) { t->ease = Ease::Custom; t->curve = std::make_shared<AnimationCurve>(std::move(curve)); }
  return *this;
}
TweenRef TweenRef::SetLoops(int loops, LoopType type) const {
  TV_WITH(t) {
    // A step that never ends would leave the sequence without a length. Elsewhere any negative
    // count becomes -1, and 0 becomes 1.
    if (t->parent && loops < 0) {
      Log::Warning("A sequence step cannot loop forever; it plays once");
      loops = 1;
    }
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
    t->loopType = type;
  }
  return *this;
}
TweenRef TweenRef::SetDelay(float seconds) const {
  TV_WITH(t) {
    // Once the tween has started, its delay is already spent, so a new one is ignored.
    if (!t->started) {
      t->delay = std::max(seconds, 0.f);
      t->delayLeft = t->delay;
    }
  }
  return *this;
}
TweenRef TweenRef::SetUpdate(bool realtime) const {
  TV_WITH(t) t->realtime = realtime;
  return *this;
}
TweenRef TweenRef::SetRelative(bool relative) const {
  // Capture reads this once at the start; changing it later would have no meaning.
  TV_WITH(t) if (!t->started) t->relative = relative;
  return *this;
}
TweenRef TweenRef::From() const {
  // A sequence has no value of its own to swap, so it is left out.
  TV_WITH(t) if (!t->started && !t->IsSequence()) t->from = true;
  return *this;
}
TweenRef TweenRef::SetAutoKill(bool autoKill) const {
  // When false, the finished tween stays in the list until killed, so Restart and Rewind still
  // work on it.
  TV_WITH(t) t->autoKill = autoKill;
  return *this;
}
TweenRef TweenRef::SetLink(Object* link) const {
  // Adds a second object whose destruction ends the tween, besides its target; null removes the
  // link.
  TV_WITH(t) {
    t->linked = link != nullptr;
    if (link) { t->linkSlot = link->slot(); t->linkGen = link->generation(); }
  }
  return *this;
}
TweenRef TweenRef::OnComplete(std::function<void()> fn) const {
  TV_WITH(t) t->onComplete = std::move(fn);
  return *this;
}
TweenRef TweenRef::OnUpdate(std::function<void()> fn) const {
  TV_WITH(t) t->onUpdate = std::move(fn);
  return *this;
}
TweenRef TweenRef::OnStepComplete(std::function<void()> fn) const {
  TV_WITH(t) t->onStepComplete = std::move(fn);
  return *this;
}

void TweenRef::Pause() const {
  TV_WITH(t) t->paused = true;
}
void TweenRef::Play() const {
  TV_WITH(t) t->paused = false;
}
void TweenRef::TogglePause() const {
  TV_WITH(t) t->paused = !t->paused;
}
void TweenRef::Restart() const {
  Busy busy;
  TV_WITH(t) {
    // A step's time is dictated by its sequence, so it cannot be restarted alone.
    if (t->parent || !t->Alive()) return;
    t->ResetToStart();
    t->paused = false;
  }
}
void TweenRef::Rewind() const {
  Busy busy;
  TV_WITH(t) {
    if (t->parent || !t->Alive()) return;
    t->ResetToStart();
    // Differs from Restart only here: the tween waits at its start until Play is called.
    t->paused = true;
  }
}
void TweenRef::Complete() const {
  Busy busy;
  TV_WITH(t) {
    if (t->parent) return;
    t->Finish();
    // As in Tick, a tween restarted by its own onComplete is no longer complete and must be kept.
    if (t->complete && t->autoKill) t->killed = true;
  }
}
void TweenRef::Kill(bool complete) const {
  Busy busy;
  TV_WITH(t) {
    // A step is not finished early, because its sequence decides what it shows; it is just killed,
    // and the sequence passes over it.
    if (complete && !t->parent) t->Finish();
    t->killed = true;  // freed by the next Update
  }
}
#undef TV_WITH

// ---- Sequences ---------------------------------------------------------------

namespace {
SequenceTween* AsSequence(uint64_t id) {
  Tween* t = Sys().Find(id);
  return t && !t->killed && t->IsSequence() ? static_cast<SequenceTween*>(t) : nullptr;
}

// Checks that `step` may join `seq` and takes it out of the top-level list.
std::unique_ptr<Tween> TakeStep(SequenceTween* seq, TweenRef step) {
  Tween* t = step.get();
  if (!t) return nullptr;
  // Refuses the sequence itself and its outermost parent, either of which would make a cycle of
  // ownership.
  if (t->parent || t->started || t == seq || Top(seq) == t) {
    Log::Warning("A tween that has started or already belongs to a sequence cannot be added to one");
    return nullptr;
  }
  if (seq->started) {
    Log::Warning("Steps cannot be added to a sequence that has started");
    return nullptr;
  }
  // Comes after the checks, so a refused tween stays in the top-level list and goes on by itself.
  std::unique_ptr<Tween> owned = Sys().Detach(t);
  if (!owned) return nullptr;
  if (t->loops < 0) {
    Log::Warning("A sequence step cannot loop forever; it plays once");
    t->loops = 1;
  }
  t->parent = seq;
  t->position = -1;
  return owned;
}

// The end is measured once, when the step is added: at 1, with delay 0.5 and two loops of 2
// seconds, it is 5.5. Delay and loops therefore have to be set on the step before it joins, or the
// sequence's length will not include them.
void Place(SequenceTween* seq, float at, std::unique_ptr<Tween> t) {
  float end = at + t->NestedTotal();
  seq->duration = std::max(seq->duration, end);
  seq->lastAddedAt = at;
  seq->AddStep({at, std::move(t), nullptr});
}
}  // namespace

// Starts where the sequence currently ends, which is the end of its longest step, not necessarily
// of the last one added.
SequenceRef SequenceRef::Append(TweenRef t) const {
  if (auto* s = AsSequence(id_))
    if (auto owned = TakeStep(s, t)) Place(s, s->duration, std::move(owned));
  return *this;
}
// Starts together with the step added last. After appending 2 seconds and joining 3, both begin at
// 0 and the next Append begins at 3.
SequenceRef SequenceRef::Join(TweenRef t) const {
  if (auto* s = AsSequence(id_))
    if (auto owned = TakeStep(s, t)) {
      float at = s->lastAddedAt;
      Place(s, at, std::move(owned));
      s->lastAddedAt = at;
    }
  return *this;
}
// May overlap other steps, and extends the sequence only if it ends later than the rest. A
// following Join starts at the same time.
SequenceRef SequenceRef::Insert(float at, TweenRef t) const {
  if (auto* s = AsSequence(id_))
    if (auto owned = TakeStep(s, t)) Place(s, std::max(at, 0.f), std::move(owned));
  return *this;
}
SequenceRef SequenceRef::AppendInterval(float seconds) const {
  if (auto* s = AsSequence(id_); s && !s->started) {
    // Set to the start of the gap, so a Join after an interval plays during it.
    s->lastAddedAt = s->duration;
    s->duration += std::max(seconds, 0.f);
  }
  return *this;
}
SequenceRef SequenceRef::PrependInterval(float seconds) const {
  if (auto* s = AsSequence(id_); s && !s->started) {
    seconds = std::max(seconds, 0.f);
    // All steps move by the same amount, so the list stays sorted.
    for (auto& st : s->steps) st.at += seconds;
    s->duration += seconds;
    s->lastAddedAt = 0;
  }
  return *this;
}
// A callback takes no time, so whatever is appended or joined next starts at the same moment.
SequenceRef SequenceRef::AppendCallback(std::function<void()> fn) const {
  if (auto* s = AsSequence(id_); s && !s->started && fn) {
    s->lastAddedAt = s->duration;
    s->AddStep({s->duration, nullptr, std::move(fn)});
  }
  return *this;
}
SequenceRef SequenceRef::InsertCallback(float at, std::function<void()> fn) const {
  if (auto* s = AsSequence(id_); s && !s->started && fn) {
    at = std::max(at, 0.f);
    // The playhead stops at the duration, so a callback placed beyond it would not be reached
    // without extending the sequence.
    s->duration = std::max(s->duration, at);
    s->lastAddedAt = at;
    s->AddStep({at, nullptr, std::move(fn)});
  }
  return *this;
}

// ---- Factories ---------------------------------------------------------------

namespace {
// The transform properties the factories drive. The same property tweened again to the same
// end over the same time while the first tween still runs (a move made again every frame until
// it arrives) is that running tween: a second one would pile up on it, and restarting it every
// frame would never let it arrive.
enum Channel : int {
  // kNoChannel has to be zero, because RunningSame takes zero to mean that the tween is not to be
  // matched.
  kNoChannel, kMove, kMoveX, kMoveY, kLocalMove, kLocalMoveX, kLocalMoveY, kLocalMoveZ, kScale, kRotate,
  kLocalRotate, kRotateZ, kAnchorPos, kAnchorPosX, kAnchorPosY, kSizeDelta,
};

// Only a plain tween matches: running or waiting, one loop, not relative, not reversed, not in a
// sequence. The requested end is compared, not the captured one, which a rotation may have
// adjusted. Ease, delay and callbacks are not compared.
template <class T>
ValueTween<T>* RunningSame(Object* target, int channel, const T& end, float duration) {
  if (!channel || !target) return nullptr;
  for (auto& p : Sys().active) {
    auto* v = dynamic_cast<ValueTween<T>*>(p.get());
    if (v && v->channel == channel && v->Targets(target) && v->Alive() && !v->killed && !v->complete &&
        !v->paused && v->autoKill && !v->relative && !v->from && v->loops == 1 && !v->parent &&
        v->endSetting == end && v->duration == duration)
      return v;
  }
  return nullptr;
}

template <class T>
TweenRef MakeValue(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                   std::function<void(T&, T&)> adjust = nullptr, int channel = kNoChannel) {
  if (!get || !set) return {};
  // Clamped before the search, because stored durations are clamped and a negative one would
  // otherwise not match.
  duration = std::max(duration, 0.f);
  // The caller may get the handle of an earlier tween; settings chained onto it, such as
  // onComplete, then replace those of the running one.
  if (auto* running = RunningSame(target, channel, end, duration)) return TweenRef(running->id);
  auto* t = Sys().Make<ValueTween<T>>();
  t->channel = channel;
  t->Bind(target);
  t->get = std::move(get);
  t->set = std::move(set);
  t->endSetting = end;
  t->duration = std::max(duration, 0.f);
  t->adjust = std::move(adjust);
  return TweenRef(t->id);
}

// Sets no channel, so repeated punches are not merged: each call makes its own tween and captures
// its own start.
template <class T>
TweenRef MakePunch(Object* target, std::function<T()> get, std::function<void(T)> set, T punch, float duration,
                   int vibrato, float elasticity) {
  auto* t = Sys().Make<PunchTween<T>>();
  t->Bind(target);
  t->get = std::move(get);
  t->set = std::move(set);
  t->punch = punch;
  t->vibrato = vibrato;
  t->elasticity = elasticity;
  t->duration = std::max(duration, 0.f);
  return TweenRef(t->id);
}

// Moves the end to the start plus the wrapped difference on each axis, so the turn follows the
// wrapped angle and not the raw numbers. FastBeyond360 returns no adjustment, which keeps the raw
// end and allows more than a full turn.
std::function<void(Vec3&, Vec3&)> RotatePath(RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return nullptr;
  return [](Vec3& s, Vec3& e) {
    e.x = s.x + WrapAngle(e.x - s.x);
    e.y = s.y + WrapAngle(e.y - s.y);
    e.z = s.z + WrapAngle(e.z - s.z);
  };
}
}  // namespace

namespace Tweens {
// Read when a tween is made, so existing tweens keep their ease.
void SetDefaultEase(Ease e) { g_defaultEase = e; }
Ease DefaultEase() { return g_defaultEase; }

// Like the other transform factories, returns an empty handle for a null transform, and settings
// chained onto that do nothing.
TweenRef Move(Transform* t, Vec3 end, float d) {
  if (!t) return {};
  return MakeValue<Vec3>(t, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, d, nullptr, kMove);
}
// The setter reads the position again each frame and replaces only x, so it can run beside a MoveY
// on the same transform.
TweenRef MoveX(Transform* t, float x, float d) {
  if (!t) return {};
  return MakeValue<float>(t, [t] { return t->position().x; },
                          [t](float v) { Vec3 p = t->position(); p.x = v; t->SetPosition(p); }, x, d, nullptr, kMoveX);
}
TweenRef MoveY(Transform* t, float y, float d) {
  if (!t) return {};
  return MakeValue<float>(t, [t] { return t->position().y; },
                          [t](float v) { Vec3 p = t->position(); p.y = v; t->SetPosition(p); }, y, d, nullptr, kMoveY);
}
TweenRef LocalMove(Transform* t, Vec3 end, float d) {
  if (!t) return {};
  return MakeValue<Vec3>(t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
                         end, d, nullptr, kLocalMove);
}
TweenRef LocalMoveX(Transform* t, float x, float d) {
  if (!t) return {};
  return MakeValue<float>(t, [t] { return t->localPosition().x; },
                          [t](float v) { Vec3 p = t->localPosition(); p.x = v; t->SetLocalPosition(p); },
                          x, d, nullptr, kLocalMoveX);
}
TweenRef LocalMoveY(Transform* t, float y, float d) {
  if (!t) return {};
  return MakeValue<float>(t, [t] { return t->localPosition().y; },
                          [t](float v) { Vec3 p = t->localPosition(); p.y = v; t->SetLocalPosition(p); },
                          y, d, nullptr, kLocalMoveY);
}
TweenRef LocalMoveZ(Transform* t, float z, float d) {
  if (!t) return {};
  return MakeValue<float>(t, [t] { return t->localPosition().z; },
                          [t](float v) { Vec3 p = t->localPosition(); p.z = v; t->SetLocalPosition(p); },
                          z, d, nullptr, kLocalMoveZ);
}
TweenRef Scale(Transform* t, Vec3 end, float d) {
  if (!t) return {};
  return MakeValue<Vec3>(t, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                         end, d, nullptr, kScale);
}
// Uses the same channel as the vector form, so a uniform 2 and (2, 2, 2) count as the same tween.
TweenRef Scale(Transform* t, float end, float d) { return Scale(t, Vec3{end, end, end}, d); }
TweenRef Rotate(Transform* t, Vec3 euler, float d, RotateMode mode) {
  if (!t) return {};
  return MakeValue<Vec3>(t, [t] { return t->eulerAngles(); }, [t](Vec3 v) { t->SetEulerAngles(v); }, euler, d,
                         RotatePath(mode), kRotate);
}
TweenRef LocalRotate(Transform* t, Vec3 euler, float d, RotateMode mode) {
  if (!t) return {};
  return MakeValue<Vec3>(t, [t] { return t->localEulerAngles(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); }, euler,
                         d, RotatePath(mode), kLocalRotate);
}
TweenRef RotateZ(Transform* t, float z, float d, RotateMode mode) {
  if (!t) return {};
  std::function<void(float&, float&)> adjust;
  // For other modes adjust stays empty and the raw difference is turned.
  if (mode == RotateMode::Fast) adjust = [](float& s, float& e) { e = s + WrapAngle(e - s); };
  return MakeValue<float>(t, [t] { return t->localEulerAngles().z; },
                          [t](float v) { Vec3 e = t->localEulerAngles(); e.z = v; t->SetLocalEulerAngles(e); }, z, d,
                          std::move(adjust), kRotateZ);
}
// Works on the offset from the anchor reference, so the motion still fits if the parent is resized
// meanwhile.
TweenRef AnchorPos(Transform* t, Vec2 end, float d) {
  if (!t) return {};
  return MakeValue<Vec2>(t, [t] { return t->anchoredPosition(); }, [t](Vec2 v) { t->SetAnchoredPosition(v); },
                         end, d, nullptr, kAnchorPos);
}
TweenRef AnchorPosX(Transform* t, float x, float d) {
  if (!t) return {};
  return MakeValue<float>(t, [t] { return t->anchoredPosition().x; },
                          [t](float v) { Vec2 p = t->anchoredPosition(); p.x = v; t->SetAnchoredPosition(p); },
                          x, d, nullptr, kAnchorPosX);
}
TweenRef AnchorPosY(Transform* t, float y, float d) {
  if (!t) return {};
  return MakeValue<float>(t, [t] { return t->anchoredPosition().y; },
                          [t](float v) { Vec2 p = t->anchoredPosition(); p.y = v; t->SetAnchoredPosition(p); },
                          y, d, nullptr, kAnchorPosY);
}
// Drives the size added to the anchor span; for stretched anchors the end value is not the final
// size.
TweenRef SizeDelta(Transform* t, Vec2 end, float d) {
  if (!t) return {};
  return MakeValue<Vec2>(t, [t] { return t->sizeDelta(); }, [t](Vec2 v) { t->SetSizeDelta(v); },
                         end, d, nullptr, kSizeDelta);
}
TweenRef PunchPosition(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
  if (!t) return {};
  return MakePunch<Vec3>(t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, punch, d,
                         vibrato, elasticity);
}
TweenRef PunchScale(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
  if (!t) return {};
  return MakePunch<Vec3>(t, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, punch, d, vibrato,
                         elasticity);
}
TweenRef PunchRotation(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
  if (!t) return {};
  return MakePunch<Vec3>(t, [t] { return t->localEulerAngles(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); }, punch,
                         d, vibrato, elasticity);
}
TweenRef PunchAnchorPos(Transform* t, Vec2 punch, float d, int vibrato, float elasticity) {
  if (!t) return {};
  return MakePunch<Vec2>(t, [t] { return t->anchoredPosition(); }, [t](Vec2 v) { t->SetAnchoredPosition(v); }, punch,
                         d, vibrato, elasticity);
}

// The target only bounds the tween's lifetime and lets Kill or Pause find it; values go through
// the two functions. No channel is given, so repeated calls make separate tweens.
TweenRef To(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float d) {
  return MakeValue<float>(target, std::move(get), std::move(set), end, d);
}
TweenRef To(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float d) {
  return MakeValue<Vec2>(target, std::move(get), std::move(set), end, d);
}
TweenRef To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float d) {
  return MakeValue<Vec3>(target, std::move(get), std::move(set), end, d);
}
TweenRef To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float d) {
  return MakeValue<Color>(target, std::move(get), std::move(set), end, d);
}
TweenRef Float(Object* target, float from, float to, float d, std::function<void(float)> onValue) {
  if (!onValue) return {};
  // The constant getter makes Capture take `from` as the start value.
  return MakeValue<float>(target, [from] { return from; }, std::move(onValue), to, d);
}

SequenceRef Sequence(Object* target) {
  auto* s = Sys().Make<SequenceTween>();
  s->Bind(target);
  // The default ease would bend the playhead and distort every step's timing, so sequences start
  // out linear.
  s->ease = Ease::Linear;
  return SequenceRef(s->id);
}

int Kill(Object* target, bool complete) {
  if (!target) return 0;
  TweenSystem& sys = Sys();
  Busy busy;
  int n = 0;
  // Goes by index and reads the size anew, because completing a tween may run callbacks that add
  // to the list. Tweens they add for this target are killed too.
  for (size_t i = 0; i < sys.active.size(); ++i) {
    Tween* t = sys.active[i].get();
    if (!t || t->killed) continue;
    if (t->Targets(target)) {
      // A sequence bound to the target goes as a whole and counts once, whatever its steps drive.
      TweenRef(t->id).Kill(complete);
      ++n;
      continue;
    }
    t->ForEachStep([&](Tween& step) {
      // Steps of other sequences are killed without being completed, even when complete is true;
      // the rest of the sequence plays on.
      if (!step.killed && step.Targets(target)) { step.killed = true; ++n; }
    });
  }
  return n;
}

// Paused and delayed tweens count, as do unfinished steps inside any sequence.
bool IsTweening(Object* target) {
  if (!target) return false;
  bool found = false;
  for (auto& p : Sys().active) {
    Tween* t = p.get();
    if (!t || t->killed || t->complete || !t->Alive()) continue;
    if (t->Targets(target)) return true;
    t->ForEachStep([&](Tween& step) {
      if (!step.killed && !step.complete && step.Targets(target)) found = true;
    });
    if (found) return true;
  }
  return false;
}

// Looks only at top-level tweens: a step that drives the target inside another sequence is neither
// paused nor counted.
int Pause(Object* target) {
  int n = 0;
  for (auto& p : Sys().active)
    if (p && !p->killed && target && p->Targets(target)) { p->paused = true; ++n; }
  return n;
}
int Play(Object* target) {
  int n = 0;
  for (auto& p : Sys().active)
    if (p && !p->killed && target && p->Targets(target)) { p->paused = false; ++n; }
  return n;
}

void KillAll(bool complete) {
  TweenSystem& sys = Sys();
  Busy busy;
  // Goes by index for the same reason as Kill; steps end with the sequence that owns them.
  for (size_t i = 0; i < sys.active.size(); ++i)
    if (Tween* t = sys.active[i].get(); t && !t->killed) TweenRef(t->id).Kill(complete);
}

// Counts a sequence as one and includes paused tweens.
int ActiveCount() {
  int n = 0;
  for (auto& p : Sys().active)
    if (p && !p->killed && !p->complete) ++n;
  return n;
}
}  // namespace Tweens

// ---- Accessors registered by other engine parts --------------------------------

namespace {
// Each name maps to a list, so several component kinds can offer an accessor under the same name.
struct AccessRegistry {
  std::map<std::string, std::vector<TweenAccess::FloatFinder>> floats;
  std::map<std::string, std::vector<TweenAccess::ColorFinder>> colors;
};
AccessRegistry& Access() {
  // Created on first use, so other engine parts can register during static start-up in whatever
  // order they are initialised; it is not destroyed at exit.
  static AccessRegistry* r = new AccessRegistry();
  return *r;
}
}  // namespace

namespace TweenAccess {
void RegisterFloat(const std::string& name, FloatFinder f) { Access().floats[name].push_back(std::move(f)); }
void RegisterColor(const std::string& name, ColorFinder f) { Access().colors[name].push_back(std::move(f)); }
bool FindFloat(const std::string& name, GameObject* g, FloatAccess& out) {
  if (!g) return false;
  auto it = Access().floats.find(name);
  if (it == Access().floats.end()) return false;
  // Finders are tried in order of registration, and the first that accepts the object fills out.
  for (auto& f : it->second)
    if (f(g, out)) return true;
  return false;
}
bool FindColor(const std::string& name, GameObject* g, ColorAccess& out) {
  if (!g) return false;
  auto it = Access().colors.find(name);
  if (it == Access().colors.end()) return false;
  for (auto& f : it->second)
    if (f(g, out)) return true;
  return false;
}
}  // namespace TweenAccess

}  // namespace tv
