// "Tap 50,000 times": the +1 button counts honestly, but the goal number itself is a button
// that sets the counter to 50,000 at once.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_Click50000Times : public BaseLevel {
 public:
  static constexpr int kGoal = 50000;

  tv::Ref<tv::Text> numTxt;  // the counter

  void OnFirstFrame() override;
  void Click_Add_1();
  void Click_Add_50000();

 private:
  void ShowCount();
  tv::RuntimeOnly<int> numClick;
};
