// The locked door: the spare key lies under the doormat. Slide the mat aside and drag the key
// into the keyhole; the handle and the bell are no way in (a wrong answer starts the level
// again).
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_OpenHouseDoor_1 : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;       // world units from the keyhole
  static constexpr float kOpenDelay = 0.35f;  // the key turns, then the door swings open

  tv::Ref<DragUI> dragUI1;            // the key
  tv::Ref<tv::Transform> tfCheckLock; // the keyhole
  // The door's picture and its open look, shown once the key has turned.
  tv::Ref<tv::Image> viewDoor;
  tv::SpriteName spDoorOpen;

  void OnFrame() override;

 private:
  bool isDone = false;
};
