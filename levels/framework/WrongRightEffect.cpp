/*
 * Answers a right or wrong guess with a particle burst and a sound. Wrong and Right both make sure
 * the bursts exist, work out a world point, store it for lastEffectPosition, emit there and play
 * the clip. The helpers in feedback_detail are shared: TouchEffect builds its spark with MakeBurst
 * too.
 */
#include "levels/framework/WrongRightEffect.h"

#include <cstdio>

#include "audio/MusicManager.h"
#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace feedback_detail {

tv::ParticleBurst* MakeBurst(tv::Transform* parent, const std::string& name, int sortingOrder) {
  tv::GameObject* go = tv::GameObject::Create(name, parent);
  // Sizes and speeds of the burst read as canvas units, like an effect laid on the canvas.
  const float k = 1.f / tv::Camera::ScreenUnitsPerWorldUnit();
  // With 100 screen units to a world unit, k is 0.01, so a start size of 30 covers 0.3 world
  // units.
  go->transform()->SetLocalScale({k, k, 1});
  auto* burst = go->AddComponent<tv::ParticleBurst>();
  burst->sortingOrder = sortingOrder;
  return burst;
}

tv::Vec3 PointerWorld() {
  tv::Vec3 p = tv::Camera::ScreenToWorldPoint(tv::Input::mousePosition);
  p.z = 0;
  return p;
}

}  // namespace feedback_detail

namespace {

std::string Fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// An empty clip name means silence, and without a music manager the burst still shows.
void PlayEffectSound(const std::string& clip) {
  if (clip.empty()) return;
  if (MusicManager* m = MusicManager::Instance()) m->PlayOneShot(clip, MusicManager::SourceAudio::Effect);
}

}  // namespace

void WrongRightEffect::Awake() {
  Manager<WrongRightEffect>::Awake();
  if (IsInstance()) EnsureBursts();
}

void WrongRightEffect::EnsureBursts() {
  if (!gameObject()) return;
  // Each burst is checked on its own, so a template may supply one and get the default for the
  // other.
  if (!wrongEffect) {
    tv::ParticleBurst* b = feedback_detail::MakeBurst(transform(), "WrongEffect", kSortingOrder);
    b->sprite = "shape:circle";
    b->burstCount = 18;
    b->startColor = tv::Color(0.93f, 0.26f, 0.26f, 1);
    b->endColor = tv::Color(0.6f, 0.1f, 0.1f, 0);
    b->startSize = 30;
    b->endSize = 10;
    b->speedMin = 250;
    b->speedMax = 550;
    b->gravity = {0, -600};
    wrongEffect.Reset(b);
  }
  if (!rightEffect) {
    tv::ParticleBurst* b = feedback_detail::MakeBurst(transform(), "RightEffect", kSortingOrder);
    b->sprite = "shape:star:5";
    b->burstCount = 28;
    b->startColor = tv::Color(1.f, 0.84f, 0.2f, 1);
    b->endColor = tv::Color(0.3f, 0.85f, 0.4f, 0);
    b->startSize = 48;
    b->endSize = 16;
    b->speedMin = 350;
    b->speedMax = 900;
    b->lifetimeMin = 0.5f;
    b->lifetimeMax = 1.0f;
    b->spin = 360;
    b->gravity = {0, -700};
    rightEffect.Reset(b);
  }
}

void WrongRightEffect::Wrong() {
  // Repeated here for a call that comes before Awake has built the bursts; when both exist it
  // changes nothing.
  EnsureBursts();
  _effectPos.value = feedback_detail::PointerWorld();
  if (wrongEffect) wrongEffect->Emit(_effectPos.value, wrongEffect->burstCount);
  PlayEffectSound(wrongSound);
}

void WrongRightEffect::Right() {
  EnsureBursts();
  tv::Vec3 p = feedback_detail::PointerWorld();
  const PlayAreaMarkers area = GameHooks::Get().playArea();
  // The log gives the pointer's own point, before it may be moved to the origin, and adds the left
  // and top limits when those markers exist.
  std::string line = "Right effect at (" + Fmt(p.x) + ", " + Fmt(p.y) + ")";
  if (area.left) line += " left " + Fmt(area.left->position().x);
  if (area.top) line += " top " + Fmt(area.top->position().y);
  tv::Log::Info(StringHelper::StringColor(line, ColorString::yellow));
  // A missing marker leaves its side open. The edge itself counts as outside: with the left marker
  // at x = -4, a pointer at -4 goes to the origin and one at -3.9 keeps its place.
  const bool outside = (area.left && p.x <= area.left->position().x) ||
                       (area.right && p.x >= area.right->position().x) ||
                       (area.bottom && p.y <= area.bottom->position().y) ||
                       (area.top && p.y >= area.top->position().y);
  if (outside) p = {0, 0, 0};
  _effectPos.value = p;
  if (rightEffect) rightEffect->Emit(p, rightEffect->burstCount);
  PlayEffectSound(rightSound);
}

TOLVARY_COMPONENT(WrongRightEffect, void,
    TV_FIELDS(wrongEffect, rightEffect, wrongSound, rightSound)
    TV_METHODS(Wrong, Right));
