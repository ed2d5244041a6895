/*
 * Samples the platform's acceleration input, keeping a length-limited copy in dir and a raw copy
 * in shakeDir for the shake test.
 */
#include "devtools/TestManager.h"

#include <cstdio>

#include "core/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"

namespace {
std::string VecText(tv::Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}
}  // namespace

void TestManager::Update() {
  dir = tv::Input::acceleration;
  if (dir.Length() > 1.f) dir = dir.Normalized();
  tv::Log::Info(VecText(dir));
}

bool TestManager::CheckShakeTrigger() {
  // Reads the raw input, not dir: dir is capped at length 1, so its squared length could not reach
  // 5.
  shakeDir = tv::Input::acceleration;
  const float sq = shakeDir.x * shakeDir.x + shakeDir.y * shakeDir.y + shakeDir.z * shakeDir.z;
  if (sq < kShakeSquaredLength) return false;
  tv::Log::Info(StringHelper::StringColor("Shakeeeeeeeeee", ColorString::red));
  tv::Log::Info(StringHelper::StringColor(std::to_string(sq), ColorString::yellow));
  return true;
}

TOLVARY_COMPONENT(TestManager, void, TV_METHODS(CheckShakeTrigger));
