// The thirsty crow: no pebbles needed, the crow simply flies to the water.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CrowDrinkWater : public BaseLevel {
 public:
  static constexpr float kReach = 0.75f;  // world units from the water

  tv::Ref<tv::Transform> tfPlayer;     // the crow
  tv::Ref<tv::Transform> tfCheckDone;  // the water
  tv::Ref<DragUI> dragPlayer;

  void OnFrame() override;
  // Decoys (the pebbles): one that really moved is a wrong answer. The pebbles drag as
  // ComeBackFirstPos, so a let-go pebble drops back onto the ground where it lay.
  void BeginDragWrong(tv::Transform* tran);
  void EndDragWrong(tv::Transform* tran);

 private:
  bool isDone = false;
  drag::DecoyStart decoy_;
};
