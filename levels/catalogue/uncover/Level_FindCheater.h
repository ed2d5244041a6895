// The exam: three students bent over their papers, and one of them keeps a phone under the
// schoolbag on the desk. Drag the bag away and the phone gives the cheater away; pointing at a
// student without proof is wrong and the exam starts again.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_FindCheater : public BaseLevel {
 public:
  static constexpr float kUncoverDistance = 0.5f;  // world units from the bag's place
  static constexpr float kDropDistance = 1.2f;     // uncovered, the bag drops this far below
  static constexpr float kClearTime = 0.3f;

  tv::Ref<DragUI> dragUI1;             // the schoolbag
  tv::Ref<tv::Transform> tfCheckLock;  // where the bag stands

  void OnFrame() override;
  void WrongAnswer() override;

 private:
  bool isDone = false;
};
