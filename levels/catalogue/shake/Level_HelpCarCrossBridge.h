// "Help the car across": the bridge has a hole in it. Start the car and hold the plank over
// the hole with a finger the whole time the car is on the span; let go and the bridge breaks.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_HelpCarCrossBridge : public BaseLevel {
 public:
  static constexpr float kBreakDegrees = 10.f;  // each half of the bridge drops this far
  static constexpr float kLoosePlankDegrees = -8.f;  // the plank lies crooked until held

  tv::Ref<tv::Transform> coverBtn;  // the plank over the hole (pressed and held by the player)
  tv::Ref<tv::Button> goBtn, restartBtn;
  tv::Ref<tv::GameObject> panelRestart;
  tv::Ref<tv::Transform> carObj;  // drives along its own -x
  tv::Ref<tv::Transform> brigdeLeftObj, brigdeRightObj;
  tv::Ref<tv::Transform> posCheckStart, posCheckEnd;  // the x bounds of the span
  tv::Ref<tv::Transform> posEndCar;                   // the finish x
  float speedCard = 0.5f;  // world units a second

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  void IsPointerDownCover();
  void IsPointerUpCover();
  void RestartHanle();

  bool CanMove() const { return canMove; }
  bool IsBroken() const { return isBroken; }

 private:
  void LayPlank();
  bool canMove = false;
  bool isPassed = false;
  bool isBroken = false;
  bool isCoverHeld = false;
};
