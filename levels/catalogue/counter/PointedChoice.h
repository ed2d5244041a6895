// Choices among labelled buttons where the pointing hand shows the right one: every 5 s while
// the game is being played the hand comes back over it, until the level is won.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class PointedChoice : public BaseLevel {
 public:
  static constexpr float kHandPeriod = 5.0f;
  static constexpr const char* kRightColor = "#b8e6a8";  // the right choice once it is given
  void StartLevel() override;
  void RightAnswer() override;  // the right choice lights up

 protected:
  virtual tv::Button* Pointed() const = 0;
  // The right button wins; the decoys are wrong.
  void WireChoice(tv::Button* right, std::initializer_list<tv::Button*> decoys);

 private:
  tv::RuntimeOnly<tv::TimerId> handTimer_;
};

// "Tap the biggest number": of 200, 100, 999, 50, 1 and 7 only the 7, drawn the biggest, is right.
class Level_LargestNumber : public PointedChoice {
 public:
  tv::Ref<tv::Button> number200, number100, number999, number50, number1, number7;
  void OnFirstFrame() override;

 protected:
  tv::Button* Pointed() const override { return number7.get(); }
};

// "Which is the longest?": of the belt, the snake, the container and the bridge, the bridge.
class Level_LongestThing : public PointedChoice {
 public:
  tv::Ref<tv::Button> theBelt, theSnake, theContainer, theBridge;
  void OnFirstFrame() override;
  // Reads the phone's acceleration; the level does nothing with it.
  void CheckShakeTrigger();

 protected:
  tv::Button* Pointed() const override { return theBridge.get(); }
};
