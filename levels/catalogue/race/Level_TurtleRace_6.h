// The turtle's neck stretches: hold its head and pull sideways, and the neck grows until the
// head is over the finish line, long before the rabbit gets there.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; }

class Level_TurtleRace_6 : public BaseLevel {
 public:
  static constexpr float kStep = 5.0f;         // neck width per frame of pulling
  static constexpr float kLongest = 870.0f;    // it grows while at most this wide
  static constexpr float kShortest = 6.0f;     // and shrinks while at least this wide
  static constexpr float kLongEnough = 860.0f; // a neck this long wins outright

  tv::Ref<tv::Button> btStart;
  tv::Ref<tv::Transform> theRabbit, theTurtle, theHeadTurtle, posEnd;
  tv::Ref<tv::GameObject> panelRestart;
  tv::Ref<tv::Transform> coRua;  // the neck: its width is the stretch
  tv::Ref<tv::Transform> viewTurtle, spTurtle;
  tv::Ref<tv::GameObject> winMark;
  float speedRabbit = 2.0f;
  float speedTurtle = 0.5f;

  bool isEnd = false;
  bool isDone = false;
  bool isCanMove = false;
  bool isHoldHead = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void StartMove();
  void OnclickHeadTurtle();
  void PointerUpHead();

 private:
  void Stretch();
  void Win();
  tv::Vec2 lastPointer_;
};
