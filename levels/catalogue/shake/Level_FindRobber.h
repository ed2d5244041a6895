// "Which of the two is the thief?": the two look alike; a shake of the phone makes the
// stolen ring fall out of the real thief's clothes, and then he is the one to tap.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_FindRobber : public BaseLevel {
 public:
  static constexpr float kRingFallY = -360.f;  // local y the ring falls to
  static constexpr float kRingFallTime = 1.f;

  tv::Ref<tv::Button> thief;    // the real thief
  tv::Ref<tv::Button> thief_2;  // the look-alike
  tv::Ref<tv::Transform> ring;  // hidden in the thief's clothes (scaled down) until the shake

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  // The real thief's tap: right once the phone has been shaken, wrong before.
  void CheckAnswer();
  bool IsShaken() const { return isShaken; }

 private:
  bool isShaken = false;
  bool isEnd = false;
};
