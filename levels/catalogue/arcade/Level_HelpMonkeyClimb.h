// "Help the monkey get the bananas": the left and right buttons jump the monkey from branch to
// branch, each to the side its branch grows on; the wrong side is a fall (wrong, the level
// starts again). At the top branch neither button helps (left falls, right meets the snake):
// the monkey must be dragged up to the bananas.
//
// The tree either scrolls down under the monkey after each jump, or (isTroop) stands still
// and the monkey climbs up to the branch itself.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

// A branch of the tree (its side is given by the level's pointsIndexRerence).
class Level_HelpMonkeyClimb_Point : public tv::Component {
 public:
  int side = 0;
};

class Level_HelpMonkeyClimb : public BaseLevel {
 public:
  static constexpr float kJumpSeconds = 0.1f;
  static constexpr float kScrollSpeed = 5.f;  // world units a second
  static constexpr float kFallRise = 0.5f;    // world units
  static constexpr float kFallRiseSeconds = 0.5f;
  static constexpr float kWrongDelay = 0.5f;
  static constexpr float kReach = 0.2f;

  tv::Ref<tv::Button> leftBtn, rightBtn;
  tv::Ref<DragUI> monkeyObj;
  tv::Ref<tv::Rigidbody2D> monkeyRigi;
  std::vector<tv::Ref<Level_HelpMonkeyClimb_Point>> points;  // bottom to top
  std::vector<int> pointsIndexRerence;                        // 0 left, 1 right, per branch
  tv::Ref<tv::Transform> finishObj, Map, posMonkeyLeft, posMonkeyRight, snakeTrans;
  bool isTroop = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void TabLeft();
  void TabRight();

  int currentPoint() const { return currentPoint_.value; }
  bool scrolling() const { return isMove_.value; }
  bool ended() const { return isEnd_.value; }

 private:
  int LastPoint() const { return static_cast<int>(points.size()) - 1; }
  void Jump(tv::Transform* place, float iconScaleX);
  void Fall();
  void WrongAndReload();
  tv::RuntimeOnly<int> currentPoint_;
  tv::RuntimeOnly<bool> isEnd_, isMove_;
  tv::RuntimeOnly<tv::Ref<tv::Transform>> iconMonkey_;
};
