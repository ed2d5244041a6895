// "Carry one thing to the basket": pile every fruit into one heap and carry the heap.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_ChooseOneObject : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;  // world units: picking up, and the basket
  static constexpr int kAllOthers = 4;
  static constexpr float kSettleSeconds = 0.3f;  // the heap into the basket

  tv::Ref<tv::Transform> tfCheckDone;
  std::vector<tv::Ref<DragUI>> lsDragUI;
  int count = 0;  // objects picked up into the heap

  void OnFrame() override;
  void WrongAnswer() override;

 private:
  bool solved_ = false;
};
