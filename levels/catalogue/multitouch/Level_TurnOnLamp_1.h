// A lamp whose cord is cut in two: the switch does nothing until the loose end of the lamp's
// cord is pulled down over the end coming from the socket. Then a press lights the lamp.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Image; class LineRenderer; }

class Level_TurnOnLamp_1 : public BaseLevel {
 public:
  static constexpr float kTouching = 0.02f;  // world units, along x and along y

  tv::SpriteName Light, Dark;
  tv::Ref<tv::Image> imgLight;
  tv::Ref<tv::Transform> check1;  // the loose end of the lamp's cord
  tv::Ref<tv::Transform> check2;  // the end of the cord from the socket
  // Optional: the lamp's cord, drawn from cordFrom to the loose end wherever it is dragged.
  tv::Ref<tv::LineRenderer> lineCord;
  tv::Ref<tv::Transform> cordFrom;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;

  void OnPointDown(int indexHold);
  void OnPointUp(int indexHold);
  void HoldClick(int indexHold);

  // True when the two ends meet: on top of each other, or the lamp's end below the other.
  bool Connected() const;

 private:
  bool* Flag(int indexHold);
  tv::RuntimeOnly<bool> _hold1, _hold2, isRight;
};
