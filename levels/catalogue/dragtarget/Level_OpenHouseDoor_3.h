// A big dog sits in front of the door. Give it the bone: it trots off to its kennel with it
// and the key it was sitting on comes into view; then drag the key into the keyhole. Ringing
// the bell is a wrong answer and starts the level again.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_OpenHouseDoor_3 : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;  // world units, for the bone and for the key
  static constexpr float kLeaveSeconds = 1.0f;
  static constexpr float kFarScale = 0.25f;
  static constexpr float kOpenDelay = 0.35f;

  tv::Ref<DragUI> dragUI2;             // the bone
  tv::Ref<tv::Transform> tfCheckEat;   // the dog's mouth (a child of the dog)
  tv::Ref<tv::Transform> sit;          // the dog
  tv::Ref<tv::Transform> tfCheckEnd;   // by the kennel
  tv::Ref<tv::GameObject> objKey;      // hidden under the dog
  tv::Ref<DragUI> dragUI1;             // the key
  tv::Ref<tv::Transform> tfCheckLock;  // the keyhole
  // The door's picture and its open look, shown once the key has turned.
  tv::Ref<tv::Image> viewDoor;
  tv::SpriteName spDoorOpen;

  void OnFrame() override;

  bool IsDogGone() const { return isDone1; }

 private:
  bool isDone1 = false;
  bool isEating_ = false;
  bool isDone2 = false;
};
