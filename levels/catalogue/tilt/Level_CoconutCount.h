// "How many coconuts are on the palm tree?": only two show among the leaves. A shake of the
// phone shakes the tree: the two fall and two more drop out of the leaves. The counter then
// starts again at 0, and only 4 counted after the shake is right.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/catalogue/counter/CounterLevel.h"

class Level_CoconutCount : public CounterLevel {
 public:
  static constexpr float kShakeThreshold = 12.f;

  // Each coconut carries its own fall (a TweenAnimation in the template); the hidden ones
  // start inactive and fall as soon as they appear.
  std::vector<tv::Ref<tv::GameObject>> Coconuts;

  void OnFrame() override;
  // The OK button: right only after the shake, with the counter at 4.
  void CheckAnswer() { OnClickOK(); }
  bool shaken() const { return isShake; }

 protected:
  void ChooseAnswer() override { resultAnswer = 4; }
  bool CounterAccepted() const override { return isShake; }

 private:
  bool isShake = false;
};
