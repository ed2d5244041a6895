// Tweens: values animated over time, run by a World system after the timers.
//
//   TweenRef t = Tweens::Move(transform, endPos, 0.5f);
//   t->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo)->OnComplete(fn);
//
//   SequenceRef s = Tweens::Sequence(gameObject);
//   s.Append(Tweens::Scale(box, 1.1f, 0.2f)).Append(Tweens::Scale(box, 1.0f, 0.2f)).AppendCallback(fn);
//
// A TweenRef is a handle: once the tween has finished or was killed every call on it is
// a no-op and get() is null, so keeping one around is always safe. Each tween is bound to
// its target (and optionally a link object): when the target is destroyed the tween stops
// at once, silently, without callbacks. Several tweens may run on one target; a new one
// never replaces an older one (kill the old one first when that is wanted). A transform tween
// made again while the same one runs (same target and property, same end value and duration,
// the running one neither relative, from, looped nor paused) is that running tween: a move
// made every frame until it arrives runs once and arrives on time.
//
// Start values are read when the tween starts (after its delay), so tweens appended to a
// sequence begin where the previous step left the target. Tweens created during frame N
// first advance in frame N+1. Game-time tweens stop at time scale 0; SetUpdate(true)
// makes a tween run on real time.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace tv {

class Object;
class GameObject;
class Transform;
class Tween;

enum class Ease : int {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic, OutElastic, InOutElastic,
  Custom,  // an AnimationCurve (SetEase(curve))
};
enum class LoopType : int { Restart, Yoyo, Incremental };
// Fast: the shortest way to the end angle; FastBeyond360: the raw difference (full turns too).
enum class RotateMode : int { Fast, FastBeyond360 };

// Eased progress for t in [0, 1]; exactly 0 at 0 and 1 at 1. Custom gives t.
float EvaluateEase(Ease e, float t);
const char* EaseName(Ease e);
bool ParseEase(const std::string& name, Ease* out);  // case-insensitive enum name
const char* LoopTypeName(LoopType l);
bool ParseLoopType(const std::string& name, LoopType* out);

// Template readers: the enum's name ("OutBack", "Yoyo") or its number.
bool ReadField(const Json& j, Ease& out, LoadContext& ctx);
bool ReadField(const Json& j, LoopType& out, LoadContext& ctx);

class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  // The tween while it lives (not killed, not finished and dropped); null after.
  Tween* get() const;
  explicit operator bool() const { return get() != nullptr; }
  bool IsActive() const { return get() != nullptr; }
  bool IsPlaying() const;   // alive, not paused, not complete
  bool IsComplete() const;  // reached its end (only seen with SetAutoKill(false))
  float Elapsed() const;    // seconds since it started, excluding the delay
  float Duration(bool includeLoops = false) const;
  // So that `t->SetEase(...)->SetLoops(...)` reads like the familiar tween APIs.
  const TweenRef* operator->() const { return this; }

  TweenRef SetEase(Ease e) const;
  TweenRef SetEase(AnimationCurve curve) const;
  // loops: total plays (-1 endless). Yoyo plays forward then back; Incremental adds the
  // change again on every loop.
  TweenRef SetLoops(int loops, LoopType type = LoopType::Restart) const;
  TweenRef SetDelay(float seconds) const;
  // true: runs on real time (also at time scale 0).
  TweenRef SetUpdate(bool realtime) const;
  // The end value is an offset from the start value.
  TweenRef SetRelative(bool relative = true) const;
  // Plays from the end value to the current one (jumps to the end value when it starts).
  TweenRef From() const;
  // false: the tween stays after completing so that it can be restarted or rewound.
  TweenRef SetAutoKill(bool autoKill) const;
  // Also stops (silently) when `link` is destroyed.
  TweenRef SetLink(Object* link) const;
  TweenRef OnComplete(std::function<void()> fn) const;
  TweenRef OnUpdate(std::function<void()> fn) const;
  TweenRef OnStepComplete(std::function<void()> fn) const;  // after every loop

  void Pause() const;
  void Play() const;
  void TogglePause() const;
  // From the start values again (and the delay), playing.
  void Restart() const;
  // To the start values, paused.
  void Rewind() const;
  // Jumps to the end and calls OnComplete.
  void Complete() const;
  // Stops it; with complete=true it first jumps to the end and calls OnComplete.
  void Kill(bool complete = false) const;

 protected:
  uint64_t id_ = 0;
};

class SequenceRef : public TweenRef {
 public:
  SequenceRef() = default;
  explicit SequenceRef(uint64_t id) : TweenRef(id) {}
  // Each step must be a tween that has not started yet; it becomes part of the sequence.
  SequenceRef Append(TweenRef t) const;
  SequenceRef Join(TweenRef t) const;  // at the start of the last added step
  SequenceRef Insert(float at, TweenRef t) const;
  SequenceRef AppendInterval(float seconds) const;
  SequenceRef PrependInterval(float seconds) const;
  SequenceRef AppendCallback(std::function<void()> fn) const;
  SequenceRef InsertCallback(float at, std::function<void()> fn) const;
};

namespace Tweens {
void SetDefaultEase(Ease e);  // OutQuad unless changed
Ease DefaultEase();

// Transforms
TweenRef Move(Transform* t, Vec3 end, float duration);  // world position
TweenRef MoveX(Transform* t, float x, float duration);
TweenRef MoveY(Transform* t, float y, float duration);
TweenRef LocalMove(Transform* t, Vec3 end, float duration);
TweenRef LocalMoveX(Transform* t, float x, float duration);
TweenRef LocalMoveY(Transform* t, float y, float duration);
TweenRef LocalMoveZ(Transform* t, float z, float duration);
TweenRef Scale(Transform* t, Vec3 end, float duration);  // local scale
TweenRef Scale(Transform* t, float end, float duration);
TweenRef Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);  // world
TweenRef LocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
TweenRef RotateZ(Transform* t, float z, float duration, RotateMode mode = RotateMode::Fast);  // local z
// User-interface rectangles
TweenRef AnchorPos(Transform* t, Vec2 end, float duration);
TweenRef AnchorPosX(Transform* t, float x, float duration);
TweenRef AnchorPosY(Transform* t, float y, float duration);
TweenRef SizeDelta(Transform* t, Vec2 end, float duration);
// Punches: out by `punch` and back, vibrating `vibrato` times; elasticity 0..1 is how far
// each swing goes past the start the other way. They end where they started.
TweenRef PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);  // local
TweenRef PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenRef PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenRef PunchAnchorPos(Transform* t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

// Any value through a getter and a setter, bound to `target` (may be null: bound to nothing).
TweenRef To(Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenRef To(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
TweenRef To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
TweenRef To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// A float from `from` to `to`, handed to onValue every frame.
TweenRef Float(Object* target, float from, float to, float duration, std::function<void(float)> onValue);

SequenceRef Sequence(Object* target = nullptr);

// Kills the tweens whose target is `target` (also steps of sequences). Returns how many.
int Kill(Object* target, bool complete = false);
// True while a tween on `target` has not finished (paused ones count).
bool IsTweening(Object* target);
int Pause(Object* target);
int Play(Object* target);
void KillAll(bool complete = false);
int ActiveCount();  // running top-level tweens and sequences
}  // namespace Tweens

// Values that live outside engine/core (a graphic's alpha and colour, an image's fill),
// found on an object by name for the tween-animation component. engine/ui registers
// "alpha", "color" and "fill" (see engine/ui/TweenExt.h).
struct FloatAccess {
  Object* target = nullptr;
  std::function<float()> get;
  std::function<void(float)> set;
};
struct ColorAccess {
  Object* target = nullptr;
  std::function<Color()> get;
  std::function<void(Color)> set;
};
namespace TweenAccess {
using FloatFinder = std::function<bool(GameObject*, FloatAccess&)>;
using ColorFinder = std::function<bool(GameObject*, ColorAccess&)>;
// Finders of one name are tried in the order they were registered.
void RegisterFloat(const std::string& name, FloatFinder finder);
void RegisterColor(const std::string& name, ColorFinder finder);
bool FindFloat(const std::string& name, GameObject* g, FloatAccess& out);
bool FindColor(const std::string& name, GameObject* g, ColorAccess& out);
}  // namespace TweenAccess

}  // namespace tv
