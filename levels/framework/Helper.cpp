#include "levels/framework/Helper.h"

#include <cmath>

#include "core/StringHelper.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using tv::Vec3;

namespace {

// Coroutine parameters are copied into the routine's frame, so these outlive the caller.
tv::Routine WaitThenRun(std::function<void()> action, float time) {
  co_await tv::WaitSeconds(time);
  if (action) action();
}

tv::Routine WaitUntilThenRun(std::function<void()> action, std::function<bool()> condition) {
  if (condition) co_await tv::WaitUntil(condition);
  if (action) action();
}

}  // namespace

tv::RoutineId Helper::StartAction(tv::Component* owner, std::function<void()> action, float time) {
  return tv::Routines::Start(owner, WaitThenRun(std::move(action), time));
}

tv::RoutineId Helper::StartAction(tv::Component* owner, std::function<void()> action,
                                  std::function<bool()> condition) {
  return tv::Routines::Start(owner, WaitUntilThenRun(std::move(action), std::move(condition)));
}

tv::TimerId Helper::StartActionNotUseCorutines(std::function<void()> action, float time) {
  return tv::Timers::Unbound(time, [action = std::move(action)] {
    if (action) action();
  });
}

float Helper::DecimalRounding(float value, int decimals) { return StringHelper::DecimalRounding(value, decimals); }

Vec3 Helper::GetPointDistanceFromObject(float distance, Vec3 dir, Vec3 origin) {
  return origin + dir.Normalized() * distance;
}

Vec3 Helper::GetDirectionFromAngle_2(Vec3 dir, float angle, Vec3 /*origin*/) {
  if (dir.SqrLength() < 1e-10f) return {};
  if (angle == 0) return dir;
  if (angle == 180) return -dir;
  // Clockwise by angle: (x, y) -> (x cos a + y sin a, -x sin a + y cos a).
  const double a = static_cast<double>(angle) * (3.14159265358979323846 / 180.0);
  const double c = std::cos(a), s = std::sin(a);
  return Vec3{static_cast<float>(dir.x * c + dir.y * s), static_cast<float>(-dir.x * s + dir.y * c), 0}.Normalized();
}

void Helper::LookAtToDirection(Vec3 dir, tv::Transform* object, float speed) {
  if (!object) return;
  const float target = std::atan2(dir.y, dir.x) * tv::kRad2Deg + 90.f;
  const float t = tv::Clamp01(tv::Time::deltaTime * speed);
  Vec3 e = object->eulerAngles();
  // A turn about the forward axis: x and y settle toward 0, z takes the shorter way.
  e.x -= e.x * t;
  e.y -= e.y * t;
  e.z += tv::WrapAngle(target - e.z) * t;
  object->SetEulerAngles(e);
}
