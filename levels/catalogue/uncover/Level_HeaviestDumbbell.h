// Two barbells, one with iron plates and one with cotton ones, both marked 10 kg: which is
// heavier? Neither, so both have to go above the line before the check button. A barbell that
// has been above the line stays counted when it is put down again.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_HeaviestDumbbell : public BaseLevel {
 public:
  tv::Ref<DragUI> barbell1, barbell2;
  tv::Ref<tv::Transform> checkPoint;  // the line

  void OnFrame() override;
  void OnclickCheckAnswer();
  // Puts the object back on the picture's plane (local z 0).
  void SetZObj(tv::Transform* t);

  bool lifted1() const { return isLifted1; }
  bool lifted2() const { return isLifted2; }

 private:
  bool isLifted1 = false, isLifted2 = false;
};
