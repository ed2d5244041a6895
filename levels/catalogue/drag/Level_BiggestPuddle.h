// Puddles that flow together: drag one into another and the bigger one swallows the smaller.
// One puddle left is the biggest there can be.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_BiggestPuddle : public BaseLevel {
 public:
  static constexpr float kGrowBy = 0.1f;
  static constexpr float kGrowSeconds = 0.25f;
  // The solved picture: the last puddle spreads out in the middle of the ground.
  static constexpr float kSpreadBy = 0.5f;
  static constexpr float kSpreadSeconds = 0.4f;

  std::vector<tv::Ref<tv::Transform>> theWaters;
  tv::Ref<tv::Transform> posBig;  // where the one big puddle spreads (optional)
  int currentChoice = -1;  // the number of the puddle being dragged, -1 for none

  void BeginDrag(int number) { currentChoice = number; }
  void EndDrag() { currentChoice = -1; }
  void WaterUnify() { CheckAnswer(); }
  void CheckAnswer();
  // A puddle takes in another: `keep` grows, `gone` disappears.
  void Merge(tv::Transform* keep, tv::Transform* gone);
  static void Grow(tv::Transform* t);
};

// On every puddle: tells the level when the puddle being dragged runs into another one.
class Level_BiggestPuddle_CollisionWater : public tv::Component {
 public:
  tv::Ref<Level_BiggestPuddle> controller;
  int currentChoice = 0;  // this puddle's number

  void OnTriggerEnter2D(tv::Collider2D* other) override;
};
