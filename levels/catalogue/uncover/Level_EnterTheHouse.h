// The door is locked and the key is nowhere to be seen: it is up in the tree. Shake the tree
// (tap it) three times and the key falls out; drag it to the door. Every shake from the third
// on drops the key to the ground again. There is no wrong answer.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_EnterTheHouse : public BaseLevel {
 public:
  static constexpr int kShakesBeforeKey = 2;     // shakes that show nothing
  static constexpr float kShakeAngle = 20.0f;    // degrees
  static constexpr float kShakeTime = 0.3f;
  static constexpr float kGroundY = -1.3f;       // world y the key falls to
  static constexpr float kFallTime = 0.5f;
  static constexpr float kReach = 0.3f;          // world units from the key to the door

  tv::Ref<tv::Transform> DoorObj;   // the door
  tv::Ref<DragUI> keyObj;           // the key
  tv::Ref<tv::Transform> treeObj;   // the tree (its tap calls ShakeTree)
  tv::Ref<tv::GameObject> lightObj; // the light inside, on once the door is open

  void OnFirstFrame() override;
  void OnFrame() override;
  void ShakeTree();

  int shakes() const { return numShakeTree; }

 private:
  int numShakeTree = 0;
  bool isEnd = false;
};
