/*
 * Turns the primary finger into clamped movement of a target, and drives the camera from that
 * target or from a shake. Each Update reads the finger first, so the camera follows the position
 * the target was just given. A shake holds off the camera follow through onShakeCam and can switch
 * off the whole touch step through _canControl; OnDoneShakeCam releases both.
 */
#include "levels/framework/InputController.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/GameHooks.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

using tv::Vec2;
using tv::Vec3;

void InputController::Awake() {
  CanControlPermission = true;
  instance_ = this;
  _IsTouch = false;
}

void InputController::OnDestroy() {
  // Only the registered instance clears the hook, so a controller that awoke later keeps its own.
  if (instance_.get() == this) {
    instance_.Reset();
    GameHooks::Get().inputAction = nullptr;  // it belongs to the level going away with us
  }
  // The camera goes back to rest with the level that moved it.
  if (shake_->IsActive()) shake_->Kill();
  if (movedCamera_) tv::Camera::position = {0, 0};
}

Vec2 InputController::ClampToArea(Vec2 p) const {
  return {tv::Clamp(p.x, _min.x, _max.x), tv::Clamp(p.y, _min.y, _max.y)};
}

void InputController::MoveTo(tv::Transform* tf, Vec2 position) {
  if (!tf) return;
  // From the target's own position (it need not be the object carrying the controller).
  Vec3 from = tf->position();
  Vec2 d = position - from.xy();
  float step = speed * tv::Time::deltaTime;
  float len = d.Length();
  // A remaining distance within one step lands exactly on the goal, which prevents overshoot and a
  // division by zero. Otherwise the offset is scaled: with a step of 0.1 and 0.4 to go, the target
  // moves a quarter of the way.
  Vec2 p = len <= step || len <= 0 ? position : from.xy() + d * (step / len);
  p = ClampToArea(p);
  tf->SetPosition({p.x, p.y, from.z});
}

void InputController::MoveQuickTo(tv::Transform* tf, Vec2 position) {
  if (!tf) return;
  Vec2 p = ClampToArea(position);
  tf->SetPosition({p.x, p.y, tf->position().z});
}

void InputController::TouchStep() {
  _xPos = _yPos = 0;
  bool down = tv::Input::GetMouseButtonDown(0);
  bool held = tv::Input::GetMouseButton(0);
  if (down) _IsTouch = true;
  if (down || held) {
    _vecPos = tv::Camera::ScreenToWorldPoint(tv::Input::mousePosition);
    _xPos = _vecPos.x;
    _yPos = _vecPos.y;
    if (CanControlPermission && _IsTouch && moveTarget) {
      if (_inputType == InputType::Follow) {
        _TempVector2 = {_xPos, _yPos + kFollowAbove};
        MoveTo(moveTarget.get(), _TempVector2);
      } else if (hadTouchLastFrame_) {
        // A finger that just went down has no movement yet (no jump from the last lift).
        Vec3 p = moveTarget->position();
        _TempVector2 = {p.x + (_xPos - _LastXpos) * kPointGain, p.y + (_yPos - _LastYpos) * kPointGain};
        MoveQuickTo(moveTarget.get(), _TempVector2);
      }
    }
  }
  if (tv::Input::GetMouseButtonUp(0)) _IsTouch = false;
  // The last position is stored as 0 while the finger is up, so this flag must be false on the
  // next press, or Point mode would count the whole finger position as movement.
  hadTouchLastFrame_ = down || held;
  _LastXpos = _xPos;
  _LastYpos = _yPos;
  if (GameHooks::Get().inputAction) GameHooks::Get().inputAction(_IsTouch);
}

void InputController::Update() {
  if (_canControl) TouchStep();
  if (!onShakeCam && ShakeCamOnMove && moveTarget) {
    tv::Camera::position = {moveTarget->position().x * kCameraFollow, 0};
    movedCamera_ = true;
  }
}

void InputController::ShakeCamOnDam(float time, float streng, bool disableControl) {
  onShakeCam = true;
  movedCamera_ = true;
  if (disableControl) _canControl = false;
  if (shake_->IsActive()) shake_->Kill();
  tv::Camera::position = {0, 0};
  if (time <= 0) {
    OnDoneShakeCam();
    return;
  }
  // Ten swings a second, each turned up to 90 degrees away from the way back, fading out.
  constexpr float kVibrato = 10.f, kRandomness = 90.f;
  // At 0.5 seconds this gives 5 swings: four points at 0.8, 0.6, 0.4 and 0.2 of the strength
  // between two rest points.
  const int swings = std::max(1, static_cast<int>(std::lround(kVibrato * time)));
  // Shared ownership keeps the points alive in the tween's callback after this function returns.
  auto points = std::make_shared<std::vector<Vec2>>();
  points->push_back({0, 0});
  float heading = tv::Random::Range(0.f, 360.f);
  for (int i = 1; i < swings; ++i) {
    float fade = 1.f - static_cast<float>(i) / swings;
    heading += 180.f + tv::Random::Range(-kRandomness, kRandomness);
    float r = heading * tv::kDeg2Rad;
    points->push_back(Vec2{std::cos(r), std::sin(r)} * (streng * fade));
  }
  points->push_back({0, 0});
  shake_.value = tv::Tweens::Float(this, 0.f, 1.f, time, [points](float t) {
    float f = tv::Clamp01(t) * static_cast<float>(points->size() - 1);
    // The cap keeps i + 1 valid at the end: with 6 points, t = 1 gives f = 5 but i = 4, so the
    // blend reaches the last point. At t = 0.5, f = 2.5 is halfway between points 2 and 3.
    size_t i = std::min(static_cast<size_t>(f), points->size() - 2);
    tv::Camera::position = Vec2::Lerp((*points)[i], (*points)[i + 1], f - static_cast<float>(i));
  });
  shake_->SetEase(tv::Ease::Linear)->OnComplete([this] { OnDoneShakeCam(); });
}

void InputController::OnDoneShakeCam() {
  onShakeCam = false;
  _canControl = true;
  tv::Camera::position = {0, 0};
}

TOLVARY_COMPONENT(InputController, void,
    TV_FIELDS(_inputType, speed, moveTarget, _min, _max, CanControlPermission)
    TV_METHODS(Reload, OnDoneShakeCam));
