// "Save the boat": the wind drives the boat towards the rock from the start. Turning the sail
// around (a tap on it) sends the boat back the way it came; reaching the rock is wrong and
// the level starts again (restartOnWrong in its template).
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_RescueBoat : public BaseLevel {
 public:
  static constexpr float kToRockSeconds = 5.0f;
  static constexpr float kAwaySeconds = 3.0f;
  static constexpr float kAwayDistance = 150.0f;  // local units

  tv::Ref<tv::Transform> boat, obs, goObj, buomObj;

  void OnFirstFrame() override;
  void OnclickStart();
  void OnclickDone();

  bool started() const { return isStart_.value; }

 private:
  tv::RuntimeOnly<bool> isStart_, isTurned_;
  tv::RuntimeOnly<tv::Vec3> boatStart_;
};
