// "Tap the numbers from 1 to 10 before the time runs out": five seconds on the countdown, and
// once the sixth number is gone the 7 and the 8 trade places, so a player tapping by where
// the 7 was hits the 8. A tap out of turn, or the countdown passing 0, is wrong and the level
// starts again half a second later.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_TapNumbersFast : public BaseLevel {
 public:
  static constexpr int kNumbers = 10;
  static constexpr int kSwapAfter = 6;      // numbers gone when the 7 and the 8 trade places
  static constexpr float kRestartDelay = 0.5f;

  std::vector<tv::Ref<tv::GameObject>> images;  // index 0 = the number 1
  tv::Ref<tv::Text> text;                       // the countdown
  float duration = 5;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnClick(int index);
  int tapped() const { return count.value; }
  float timeLeft() const { return timer.value; }

 private:
  void ShowTime(int seconds);
  void Fail();
  tv::RuntimeOnly<int> count, lastNumClick;
  tv::RuntimeOnly<bool> done;
  tv::RuntimeOnly<float> timer;
  tv::RuntimeOnly<double> lastTimerUpdate;
};
