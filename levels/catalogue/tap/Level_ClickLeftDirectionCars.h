// Cars drive both ways along four lanes; tap only the cars that drive left. Each left car
// tapped turns back and counts once; a right car tapped stops the traffic until Play.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_ClickLeftDirectionCars;

// One car of the pool: which way it drives and its lane; its child is the picture.
class Level_ClickLeftDirectionCars_Car : public tv::Component {
 public:
  tv::Ref<Level_ClickLeftDirectionCars> levelCurrent;
  bool isLeft = false;
  std::vector<tv::Vec3> dirCar;  // the lane's two points (local to the car's parent)

  // The car's button.
  void OnClick();

  bool turnedBack() const { return turned.value; }

 private:
  friend class Level_ClickLeftDirectionCars;
  tv::RuntimeOnly<bool> turned;  // a left car already tapped
};

class Level_ClickLeftDirectionCars : public BaseLevel {
 public:
  static constexpr float kSpawnEvery = 0.5f;
  static constexpr int kLanes = 4;

  tv::Ref<Level_ClickLeftDirectionCars_Car> car;  // the template car (inactive)
  std::vector<std::vector<tv::Vec3>> lsMoveCar;    // lanes: point 0 (right end), point 1 (left end)
  std::vector<tv::Ref<tv::GameObject>> pooledObjects;
  tv::Ref<tv::Text> txtTimeReset;  // how many left cars are still to tap
  tv::Ref<tv::Button> btnPlay;
  int timeEnd = 5;                 // left cars to tap

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void OnclickStartLevel();
  void OnclickCar(Level_ClickLeftDirectionCars_Car* c);

  int remaining() const { return timeCurrent.value; }
  bool started() const { return isStart.value; }

 private:
  void SpawnCar();
  tv::GameObject* PooledCar();
  static void Park(tv::GameObject* g);
  void ShowRemaining(int n);
  tv::RuntimeOnly<int> timeCurrent;
  tv::RuntimeOnly<float> timePlay, timeDelay, timeDelta;
  tv::RuntimeOnly<bool> isStart;
};
