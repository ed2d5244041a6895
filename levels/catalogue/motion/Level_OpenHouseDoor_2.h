// "Open the door": the key is in the man's pocket. Swiped upside down and shaken, he drops
// it, and the key then goes in the lock. Ringing the bell is wrong and starts again.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/catalogue/motion/MotionSense.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_OpenHouseDoor_2 : public BaseLevel {
 public:
  static constexpr float kMinAngle = 180.f, kMaxAngle = 200.f;
  static constexpr float kShakeThreshold = 10.f;
  static constexpr float kKeyDropY = 1.f;        // world y the key falls to
  static constexpr float kKeyDropSeconds = 1.f;
  static constexpr float kLockDistance = 0.2f;   // world units
  static constexpr float kStandUpSeconds = 0.4f;

  tv::Ref<DragUI> dragUI1;            // the key; its image takes no touches at first
  tv::Ref<tv::Transform> tfCheckLock;
  tv::Ref<tv::Transform> player;      // the man who is turned

  void OnFrame() override;
  void TouchKimDai() { swipe_.Grab(); }

 private:
  void RotationClock();
  void DropKey();

  motion::SwipeTurn swipe_;
  bool isSwap = false;
  bool isShake = false;
  bool isDone1 = false;
};
