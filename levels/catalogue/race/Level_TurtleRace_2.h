// The rabbit rides a fast motorbike, the turtle a slow bicycle. Before the start the player
// may drag a bike onto the other animal: the two swap rides and the turtle speeds away.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; }

class Level_TurtleRace_2 : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;  // world units from an animal that count as "on it"

  tv::Ref<tv::Button> btStart;
  tv::Ref<tv::Transform> theRabbit, theTurtle, posEnd;
  tv::Ref<tv::Transform> bikeRabbit, bikeTurtle;  // named "BikeRabbit" and "BikeTurtle"
  tv::Ref<tv::GameObject> panelRestart;
  tv::Ref<tv::GameObject> winMark;
  float speedRabbit = 2.0f;
  float speedTurtle = 0.5f;

  bool isEnd = true;  // waiting at the start panel
  bool isRightSwitch = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void StartMove();
  void BeginDrag(tv::Transform* tran);
  void EndDrag();
  void CheckAnswer();

 private:
  void SetBikesDraggable(bool draggable);

  tv::Vec3 startRabbit_, startTurtle_, startBikeRabbit_, startBikeTurtle_;
  tv::Ref<tv::Transform> dragged_;
  tv::Vec3 dragFrom_;
};
