/*
 * Answers an untaken press by adding a short-lived NeutralWobble to the hit object, once Answer
 * has ruled out objects that are moving, too large or outside a level that allows it. The
 * component then swings the z angle each frame, comparing the current rotation with the one it
 * last set to notice outside changes, and destroys itself through Finish.
 */
#include "levels/framework/NeutralTouch.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

namespace neutral_touch {

namespace {

// The rect's extent in world units along its own axes.
tv::Vec2 WorldSize(const tv::Transform* t) {
  const tv::Vec2 s = t->size();
  const tv::Vec3 k = t->lossyScale();
  return {std::fabs(s.x * k.x), std::fabs(s.y * k.y)};
}

}  // namespace

void Install() {
  tv::EventSystem::SetUntakenPressHandler([](tv::GameObject* hit, const tv::PointerEventData&) { Answer(hit); });
}

bool Answer(tv::GameObject* hit) {
  if (!hit || hit->IsDestroying()) return false;
  BaseLevel* level = hit->GetComponentInParent<BaseLevel>();
  if (!level || !level->wobbleIdleTouches || level->gameObject() == hit) return false;
  tv::Transform* t = hit->transform();
  // Something is already moving it, or a wobble runs.
  if (tv::Tweens::IsTweening(t) || hit->GetComponent<NeutralWobble>()) return false;
  // A dragged ancestor carries the hit object along, so each parent below the level root is
  // checked too.
  for (tv::Transform* p = t; p && p != level->transform(); p = p->parent())
    if (DragUI* d = p->gameObject()->GetComponent<DragUI>(); d && d->isDraging) return false;
  const tv::Vec2 own = WorldSize(t);
  const tv::Vec2 whole = WorldSize(level->transform());
  if (own.x <= 0 || own.y <= 0) return false;
  // With a level 10 units wide, an object 7 wide is refused and one 5 wide passes this test.
  if (whole.x > 0 && own.x > whole.x * kMaxShare) return false;
  if (whole.y > 0 && own.y > whole.y * kMaxShare) return false;
  hit->AddComponent<NeutralWobble>()->Begin();
  return true;
}

}  // namespace neutral_touch

void NeutralWobble::Begin() {
  start_ = set_ = transform()->localEulerAngles();
  elapsed_ = 0;
  running_ = true;
}

void NeutralWobble::Update() {
  if (!running_) return;
  tv::Transform* t = transform();
  // A tween or the level turned the object meanwhile: theirs wins, the wobble is over.
  if (tv::Tweens::IsTweening(t) || (t->localEulerAngles() - set_).SqrLength() > 1e-6f) {
    Finish(false);
    return;
  }
  elapsed_ += tv::Time::deltaTime;
  if (elapsed_ >= neutral_touch::kSeconds) {
    Finish(true);
    return;
  }
  const float u = elapsed_ / neutral_touch::kSeconds;
  // The factor 1 - u fades the two sine periods to zero: at u = 1/8 the sine peaks and the angle
  // is 6 x 0.875 = 5.25 degrees.
  const float angle = neutral_touch::kDegrees * (1 - u) * std::sin(u * neutral_touch::kSwings * 2 * tv::kPi);
  set_ = {start_.x, start_.y, start_.z + angle};
  t->SetLocalEulerAngles(set_);
}

void NeutralWobble::Finish(bool restore) {
  if (!running_) return;
  // Cleared before Destroy, so the Finish(true) from OnDisable returns early and cannot overwrite
  // a rotation that Finish(false) left in place.
  running_ = false;
  if (restore && gameObject()) transform()->SetLocalEulerAngles(start_);
  tv::Destroy(this);
}

TOLVARY_COMPONENT(NeutralWobble, void);
