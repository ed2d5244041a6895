/*
 * Keeps one burst object alive across scene loads and fires it at each new touch. Awake builds a
 * default burst when the template gave none, and Update emits from it.
 */
#include "levels/framework/TouchEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "levels/framework/WrongRightEffect.h"

void TouchEffect::Awake() {
  Manager<TouchEffect>::Awake();
  // A second copy stops here, so it is neither kept across loads nor given a burst.
  if (!IsInstance()) return;
  managers_detail::KeepAcrossLoads(this);
  EnsureBurst();
}

void TouchEffect::EnsureBurst() {
  // A burst from the template is left as it is; the values below style just the default one.
  if (touchEffect || !gameObject()) return;
  tv::ParticleBurst* b = feedback_detail::MakeBurst(transform(), "TouchSpark", kSortingOrder);
  b->sprite = "shape:circle";
  b->burstCount = 8;
  b->startColor = tv::Color(1, 1, 1, 0.95f);
  b->endColor = tv::Color(0.75f, 0.9f, 1, 0);
  b->startSize = 22;
  b->endSize = 6;
  b->speedMin = 120;
  b->speedMax = 320;
  b->lifetimeMin = 0.2f;
  b->lifetimeMax = 0.4f;
  b->gravity = {0, 0};
  touchEffect.Reset(b);
}

void TouchEffect::SetActive(bool active) {
  if (touchEffect && touchEffect->gameObject()) touchEffect->gameObject()->SetActive(active);
}

void TouchEffect::Update() {
  // SetActive(false) turns off the burst's object, which the last check sees, so touches then pass
  // without a spark.
  if (tv::Time::timeScale <= 0 || !touchEffect || !touchEffect->isActiveAndEnabled()) return;
  // Every finger that landed this frame (a finger held down from before sparks no more).
  for (const tv::Touch& t : tv::Input::touches()) {
    if (t.phase != tv::TouchPhase::Began) continue;
    tv::Vec3 p = tv::Camera::ScreenToWorldPoint(t.position);
    p.z = 0;
    _effectPos.value = p;
    touchEffect->Emit(p, touchEffect->burstCount);
  }
}

TOLVARY_COMPONENT(TouchEffect, void, TV_FIELDS(touchEffect) TV_METHODS(SetActive));
