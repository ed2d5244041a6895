// A penalty: whichever corner the ball goes to, the goalkeeper dives there first. Keep a
// finger on the goalkeeper so he cannot move, and shoot to a corner with another finger.
// On a keyboard, holding A holds him too.
#pragma once
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Image; class Transform; }

class Level_ScoreGoal_1 : public BaseLevel {
 public:
  static constexpr float kShotSeconds = 0.5f;
  static constexpr float kReloadSeconds = 1.0f;

  tv::Ref<tv::Image> imgLeft, imgCenter, imgRight;
  tv::Ref<tv::Transform> toPosLeft, toPosCenter, toPosRight;
  tv::Ref<tv::Transform> tfBall;
  bool isDone = false;          // a finger (or the A key) holds the goalkeeper
  bool isEnd = false;           // the ball is on its way
  bool isHoleDenfend = false;   // the goalkeeper was held when the ball was kicked

  void OnFrame() override;
  void WrongAnswer() override;
  void OnPointDown();
  void OnPointUp();
  void OnclickShoot(int index);
};
