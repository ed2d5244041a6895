/*
 * Turns the settings a template gives a component into a live tween, and lets event lists or code
 * control it afterwards. Create picks the tween factory for animationType, applies the shared
 * options and returns a handle, which Play and Restart keep in tween_. The tween is kept after
 * completing, so one handle serves for replays until Kill drops it. OnEnable, OnDisable and
 * OnDestroy act on the same handle as the component's state changes. The registration at the end
 * ties member names to template keys and callable methods.
 */
#include "engine/core/TweenAnimation.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace tv {

namespace {
// Indexed by the value of TweenAnimationType, so the order must match the enum: entry 4 is "scale"
// and TweenAnimationType::Scale is 4. A new enum value needs its name at the same position.
const char* const kTypeNames[] = {"move",      "localMove",  "localMoveX",    "localMoveY",    "scale",
                                  "rotate",    "localRotate", "rotateZ",      "fade",          "color",
                                  "fill",      "anchorPos",  "anchorPosX",    "anchorPosY",    "size",
                                  "punchPosition", "punchScale", "punchRotation"};
constexpr int kTypeCount = static_cast<int>(sizeof(kTypeNames) / sizeof(kTypeNames[0]));

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

const char* TweenAnimationTypeName(TweenAnimationType t) {
  int i = static_cast<int>(t);
  return i >= 0 && i < kTypeCount ? kTypeNames[i] : "?";
}

// Takes a name in any letter case or an index from 0 to 17. On failure out keeps its value and the
// error lists the accepted names.
bool ReadField(const Json& j, TweenAnimationType& out, LoadContext& ctx) {
  if (j.is_string()) {
    for (int i = 0; i < kTypeCount; ++i)
      if (SameNoCase(j.get<std::string>(), kTypeNames[i])) { out = static_cast<TweenAnimationType>(i); return true; }
  } else if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < kTypeCount) {
    out = static_cast<TweenAnimationType>(j.get<int>());
    return true;
  }
  std::string list;
  for (int i = 0; i < kTypeCount; ++i) list += (i ? ", " : "") + std::string(kTypeNames[i]);
  ctx.Error("expected an animation type (" + list + ")");
  return false;
}

bool ReadField(const Json& j, RotateMode& out, LoadContext& ctx) {
  if (j.is_string() && SameNoCase(j.get<std::string>(), "Fast")) { out = RotateMode::Fast; return true; }
  if (j.is_string() && SameNoCase(j.get<std::string>(), "FastBeyond360")) { out = RotateMode::FastBeyond360; return true; }
  if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1)) { out = static_cast<RotateMode>(j.get<int>()); return true; }
  ctx.Error("expected a rotate mode (Fast, FastBeyond360)");
  return false;
}

TweenRef TweenAnimation::Create() {
  GameObject* g = target ? target.get() : gameObject();
  if (!g) return {};
  Transform* tr = g->transform();
  Vec2 v2 = endValue.xy();
  TweenRef t;
  using T = TweenAnimationType;
  switch (animationType) {
    case T::Move: t = Tweens::Move(tr, endValue, duration); break;
    case T::LocalMove: t = Tweens::LocalMove(tr, endValue, duration); break;
    case T::LocalMoveX: t = Tweens::LocalMoveX(tr, endFloat, duration); break;
    case T::LocalMoveY: t = Tweens::LocalMoveY(tr, endFloat, duration); break;
    case T::Scale: t = Tweens::Scale(tr, endValue, duration); break;
    case T::Rotate: t = Tweens::Rotate(tr, endValue, duration, rotateMode); break;
    case T::LocalRotate: t = Tweens::LocalRotate(tr, endValue, duration, rotateMode); break;
    case T::RotateZ: t = Tweens::RotateZ(tr, endFloat, duration, rotateMode); break;
    case T::AnchorPos: t = Tweens::AnchorPos(tr, v2, duration); break;
    case T::AnchorPosX: t = Tweens::AnchorPosX(tr, endFloat, duration); break;
    case T::AnchorPosY: t = Tweens::AnchorPosY(tr, endFloat, duration); break;
    case T::Size: t = Tweens::SizeDelta(tr, v2, duration); break;
    case T::PunchPosition: t = Tweens::PunchPosition(tr, endValue, duration, vibrato, elasticity); break;
    case T::PunchScale: t = Tweens::PunchScale(tr, endValue, duration, vibrato, elasticity); break;
    case T::PunchRotation: t = Tweens::PunchRotation(tr, endValue, duration, vibrato, elasticity); break;
    // Alpha and fill are reached through finders looked up by name. If none accepts the object, t
    // stays empty and the check after the switch reports it.
    case T::Fade:
    case T::Fill: {
      FloatAccess a;
      const char* what = animationType == T::Fade ? "alpha" : "fill";
      if (TweenAccess::FindFloat(what, g, a)) t = Tweens::To(a.target, a.get, a.set, endFloat, duration);
      break;
    }
    case T::Color: {
      ColorAccess a;
      if (TweenAccess::FindColor("color", g, a)) t = Tweens::To(a.target, a.get, a.set, endColor, duration);
      break;
    }
  }
  if (!t) {
    Log::Error("TweenAnimation on '" + (gameObject() ? gameObject()->transform()->Path() : std::string()) +
               "': nothing to animate for '" + TweenAnimationTypeName(animationType) + "' on '" + g->name() + "'");
    return {};
  }
  // Auto-kill is off so that Play can still see a finished tween and restart it. The link matters
  // when target is another object: destroying this component then stops the tween too.
  t.SetDelay(delay).SetLoops(loops, loopType).SetUpdate(realtime).SetRelative(relative).SetAutoKill(false).SetLink(this);
  // Custom with an empty curve falls back to Linear.
  if (ease == Ease::Custom && !curve.empty()) t.SetEase(curve);
  else t.SetEase(ease == Ease::Custom ? Ease::Linear : ease);
  if (isFrom) t.From();
  // The callback goes through a Ref and tests it, so it does not depend on a raw pointer to the
  // component.
  Ref<TweenAnimation> self(this);
  t.OnComplete([self] {
    if (TweenAnimation* s = self.get()) s->onComplete.Invoke();
  });
  return t;
}

// Creates a tween when none is alive, starts a finished one over, and otherwise resumes from where
// it was paused.
void TweenAnimation::Play() {
  TweenRef& t = *tween_;
  if (!t) t = Create();
  else if (t.IsComplete()) t.Restart();
  else t.Play();
}

void TweenAnimation::Pause() { tween_->Pause(); }

void TweenAnimation::Restart() {
  TweenRef& t = *tween_;
  if (t) t.Restart();
  else t = Create();
}

void TweenAnimation::Rewind() { tween_->Rewind(); }
void TweenAnimation::Complete() { tween_->Complete(); }

// The handle is emptied as well, so the next Play or Restart goes through Create and picks up the
// current settings.
void TweenAnimation::Kill() {
  tween_->Kill();
  *tween_ = TweenRef();
}

// Without autoPlay this resumes an unfinished tween that OnDisable paused, but creates nothing.
// The IsComplete test leaves a finished tween at its end, where Play on the component would replay
// it.
void TweenAnimation::OnEnable() {
  if (autoPlay) Restart();
  else if (*tween_ && !tween_->IsComplete()) tween_->Play();
}

void TweenAnimation::OnDisable() { tween_->Pause(); }

void TweenAnimation::OnDestroy() { Kill(); }

}  // namespace tv

// The names listed here are the template keys and the method names event lists may use, so
// renaming a member changes the template format. tween_ is left out because it is runtime state.
TOLVARY_COMPONENT(tv::TweenAnimation, void,
    TV_FIELDS(animationType, target, endValue, endFloat, endColor, duration, delay, ease, curve, loops,
        loopType, relative, isFrom, autoPlay, realtime, rotateMode, vibrato, elasticity, onComplete)
    TV_METHODS(Play, Pause, Restart, Rewind, Complete, Kill));
