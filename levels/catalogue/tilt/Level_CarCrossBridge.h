// "The driver won't cross in the dark": the sun sits low behind the hills. Dragged up onto
// its place in the sky it brings the day, and the car drives across the bridge. Tapping the
// car or moving the moon is a wrong answer.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class DragUI;

class Level_CarCrossBridge : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;  // world distance from the sun to its place
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr float kDriveSeconds = 0.5f;

  tv::Ref<tv::Transform> tfCar;
  tv::Ref<tv::Transform> tfRotatorCar;
  tv::Ref<tv::Transform> tfCheckDone;  // the sun's place in the sky
  tv::Ref<DragUI> sun;
  tv::Ref<tv::Transform> tfCheckEnd;   // where the car stops on the far bank
  // The day the sun brings: the sky's colour, and what belongs to the night.
  tv::Ref<tv::Image> sky;
  tv::Color dayColor = tv::Color::White();
  std::vector<tv::Ref<tv::GameObject>> nightObjects;

  void OnFrame() override;

 private:
  void Drive();

  bool isDone = false;
};
