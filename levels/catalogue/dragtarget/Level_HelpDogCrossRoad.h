// The busy road: cars never stop for the dog. Drag the red traffic light onto the empty post
// and every lane halts at its stop line; then the dog may walk straight across (up and down
// only). Before that, a dog pulled onto the road runs back to the pavement.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_HelpDogCrossRoad;

// A car driving along its lane (local +x), back to the lane's start after its end.
class Level_HelpDogCrossRoad_Car : public tv::Component {
 public:
  int idLane = 1;  // 1 to 3; a car on any other lane is parked and never moves
  tv::Ref<tv::Transform> posStartCar, posEndCar, posStopCar;  // copied from the level by Init
  tv::Ref<Level_HelpDogCrossRoad> level;
  float speedMove = 0;  // canvas-plane world units a second (a template value)

  // Takes the markers of its lane from the level.
  void Init(Level_HelpDogCrossRoad* lv);
  void MoveCar();
  bool HasLane() const { return posStartCar && posEndCar && posStopCar; }
};

// A traffic light the player can drag onto the post.
class Level_HelpDogCrossRoad_RedLight : public tv::Component {
 public:
  static constexpr float kReach = 0.2f;  // world units from the post

  tv::Ref<DragUI> dragUI;
  tv::Ref<Level_HelpDogCrossRoad> level;

  void Init(Level_HelpDogCrossRoad* lv);
  // Bound to the light's begin and end drag.
  void OnBeginDrag();
  void OnEndDrag();
};

class Level_HelpDogCrossRoad : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;  // world units from the far pavement

  std::vector<tv::Ref<Level_HelpDogCrossRoad_RedLight>> redLight;
  tv::Ref<tv::Transform> posRedLight;  // the post
  tv::Ref<tv::Transform> Map;          // the road
  std::vector<tv::Ref<Level_HelpDogCrossRoad_Car>> cars;
  tv::Ref<tv::Transform> posStartCar_L1, posStartCar_L2, posStartCar_L3;
  tv::Ref<tv::Transform> posEndCar_L1, posEndCar_L2, posEndCar_L3;
  tv::Ref<tv::Transform> posStopCar_L1, posStopCar_L2, posStopCar_L3;
  tv::Ref<DragUI> dog;
  tv::Ref<tv::Transform> endPoint;

  bool isRedLight = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  // Bound to the dog's end drag; the crossing is watched every frame instead.
  void OnEndDragDog() {}
  // A light was set on the post.
  void LightPlaced();

 private:
  bool isEnd = false;
};
