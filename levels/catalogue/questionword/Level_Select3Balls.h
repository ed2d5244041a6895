// "Pick three balls that add up to 30": eight balls, all odd (1 to 15), and three odd numbers
// never make an even sum. Swiped upward from the 9, the ball turns upside down and reads 6:
// 6 + 11 + 13 = 30.
//
// The balls carry Latin digits in every language, as real pool balls do (a Persian nine upside
// down is no six).
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/catalogue/motion/MotionSense.h"
#include "levels/framework/BaseLevel.h"

class Level_Select3Balls : public BaseLevel {
 public:
  static constexpr int kTarget = 30;
  static constexpr int kPicks = 3;
  static constexpr float kWrongDelay = 0.5f;
  // The 9 counts as a 6 once turned this far (z, degrees, inclusive).
  static constexpr float kMinAngle = 180.f, kMaxAngle = 200.f;

  // The three slots the chosen balls are shown in: a ball (Image) with its number (child "Num").
  std::vector<tv::Ref<tv::Transform>> viewNumber;
  // The look of each number, 1, 3, 5, 7, 9, 11, 13, 15 at indices 0 to 7: the balls themselves;
  // a slot takes the ball's colour and number.
  std::vector<tv::Ref<tv::Transform>> spNumber;
  tv::Ref<tv::Transform> number9;  // the 9 ball, which turns

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void SetInt(int number);
  void TouchKimDai() { swipe_.Grab(); }

  int Sum() const { return sum; }
  int Count() const { return countAdd; }
  bool Turned() const { return isSwap; }

 private:
  void ShowInSlot(int slot, int look, bool upsideDown);

  motion::SwipeTurn swipe_;
  int countAdd = 0, sum = 0, rememberIndex9 = -1;
  bool isSwap = false, judged_ = false;
};
