// The bone lies under three leaves. Once it is clear of all of them (the leaves are then left
// where they are), bringing it to the dog's mouth feeds the dog.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_FeedDog : public BaseLevel {
 public:
  static constexpr float kClear = 0.5f;   // world units between the bone and every leaf
  static constexpr float kReach = 0.25f;  // world units from the dog's mouth

  tv::Ref<tv::Transform> posEnd;                 // the dog's mouth
  tv::Ref<DragUI> dragUI1;                       // the bone
  tv::Ref<DragUI> dragUI2, dragUI3, dragUI4;     // the leaves on it
  tv::Ref<tv::GameObject> objDone;               // the end picture (optional)

  void OnFrame() override;
  // A wrong answer starts the level again.
  void WrongAnswer() override;

 private:
  bool isDone = false;  // the bone is clear of the leaves
  bool fed = false;
};
