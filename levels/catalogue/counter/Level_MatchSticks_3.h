// "Make the arrow point down.": moving a match is wrong (the template's restart setting starts
// the level again a second later); Done turns the whole board a quarter turn clockwise, and the
// arrow that pointed right points down.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_MatchSticks_3 : public BaseLevel {
 public:
  static constexpr float kTurnSeconds = 1.0f;

  tv::Ref<tv::Transform> tfDone;

  // Once Done has been pressed the answer is given: a match moved while the board turns is
  // not wrong any more (it would start the level again under the win).
  void WrongAnswer() override;
  void OnClickDone();
  bool turning() const { return turning_.value; }

 private:
  tv::RuntimeOnly<bool> turning_;
};
