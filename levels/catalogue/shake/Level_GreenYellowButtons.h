// "Press green three times, then yellow five times": exactly that, in that order. Along the
// way a green look-alike covers the yellow button for three seconds; pressing it is wrong.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_GreenYellowButtons : public BaseLevel {
 public:
  static constexpr int kGreenPresses = 3;
  static constexpr int kYellowPresses = 5;
  static constexpr float kFakeSeconds = 3.f;

  tv::Ref<tv::Button> theYellow, theGreen;
  tv::Ref<tv::Button> theYellow_GreenFake;  // hidden at first
  tv::Ref<tv::Text> theTextYellow, theTextGreen;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void UpdateText() override;
  void OnClickGreen();
  void OnClickYellow();

  int GreenCount() const { return countGreen; }
  int YellowCount() const { return countYellow; }
  int FakeAt() const { return fakeAt; }

 private:
  void DrawCounters();
  void DrawFakeAt();
  int countGreen = 0, countYellow = 0;
  int fakeAt = 2;  // the yellow press that brings the look-alike
  bool isCanClick = false;
  bool isEnd = false;
  tv::RoutineId hideFake = 0;
};
