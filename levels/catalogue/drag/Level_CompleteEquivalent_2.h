// An equation with an empty slot: the answer is not among the buttons, it is the crate
// that has to be carried into the slot.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CompleteEquivalent_2 : public BaseLevel {
 public:
  static constexpr float kSettleSeconds = 1.0f;

  tv::Ref<DragUI> boxDrag;
  tv::Ref<tv::Transform> end;  // the slot; its first child is where the crate comes to rest
  bool isDone = false;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  void CheckRightAnswer();

 private:
  tv::Vec3 boxStart_;
};

// On the crate: reports reaching the slot (a collider tagged "Finish").
class Level_CompleteEquivalent_2_Box : public tv::Component {
 public:
  tv::Ref<Level_CompleteEquivalent_2> levelCurrent;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};
