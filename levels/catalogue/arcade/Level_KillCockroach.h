// "Squash the cockroach": it runs from a finger that comes near it. Two fingers catch it: one
// on it (which makes it start to run) and a second tapping it in the same moment.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_KillCockroach : public BaseLevel {
 public:
  static constexpr float kScare = 0.5f;  // a first finger this close makes it run (world units)
  static constexpr float kHit = 0.15f;   // a further finger this close squashes it
  static constexpr float kSpeed = 3.f;   // world units a second
  static constexpr float kTurnSeconds = 0.05f;
  static constexpr float kInset = 0.5f;  // how far inside the area a pulled-in target lands

  tv::Ref<tv::Transform> theCockroach;
  tv::Ref<tv::Transform> posLimit_TR, posLimit_TL, posLimit_BR, posLimit_BL;
  tv::Ref<tv::Image> cockroachLife, cockroachDie;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;

  // Where the cockroach runs to from `from` (random direction by quadrant, kept in the area).
  tv::Vec3 RunTarget(tv::Vec3 from) const;
  tv::Vec3 posCenter() const { return posCenter_.value; }

 private:
  void Run();
  tv::RuntimeOnly<tv::Vec3> posCenter_;
  tv::RuntimeOnly<int> indexTouch_1;
  tv::RuntimeOnly<bool> canCheckUpdate, isRight_;
};
