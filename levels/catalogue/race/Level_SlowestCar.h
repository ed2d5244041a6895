// Four cars drive up and down their lanes, each at its own pace; a fifth stands parked at
// the kerb. The slowest car is the one that does not move at all.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; }

class Level_SlowestCar : public BaseLevel {
 public:
  static constexpr float kHandEvery = 5.0f;  // seconds between the pointing hands

  tv::Ref<tv::Transform> car1, car2, car3, car4;  // the moving cars, each with a button
  tv::Ref<tv::Button> car0;                       // the parked car
  // Each car's two waypoints (index 0 where it starts, 1 the far end of its lane).
  std::vector<tv::Ref<tv::Transform>> moveCar1, moveCar2, moveCar3, moveCar4;

  void StartLevel() override;
  void OnFirstFrame() override;

  // Seconds a car takes from one end of its lane to the other.
  static float LegTime(int car);

 private:
  void Shuttle(tv::Transform* car, tv::Transform* from, tv::Transform* to, float seconds);
};
