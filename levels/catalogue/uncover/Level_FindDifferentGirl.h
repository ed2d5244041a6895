// Four girls who look the same, but one of them wears a wig, a little crooked. Pull the wig
// off, then tap her. Tapping a girl before (even the right one, with her wig still on) is wrong
// and the level starts again.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_FindDifferentGirl : public BaseLevel {
 public:
  tv::Ref<tv::Transform> hair;  // the wig (dragged by the template; its end drag calls OnEndDragHair)

  void OnEndDragHair();
  void CheckAnswer();

  bool hairRemoved() const { return isRemoved; }

 private:
  bool isRemoved = false;
};
