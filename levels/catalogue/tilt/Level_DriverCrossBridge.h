// "Get the driver across": the bridge is two felled trees. Driven onto them the car is too
// heavy, the logs give way and the restart panel comes up. Tapping the car lets the driver
// out, and walked across on foot he makes it. Held left and right controls (or the arrow
// keys) move whatever is driven: the car, or the man once he is out.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_DriverCrossBridge : public BaseLevel {
 public:
  tv::Ref<tv::Button> theCar;
  tv::Ref<tv::Transform> transformMan;
  tv::Ref<tv::Transform> transformCar;
  tv::Ref<tv::Transform> PosStart;
  tv::Ref<tv::Transform> EndCar;
  tv::Ref<tv::Transform> EndMan;
  tv::Ref<tv::Transform> Tree_1;
  tv::Ref<tv::Transform> Tree_2;
  tv::Ref<tv::GameObject> panelRestart;
  float speed = 2.f;  // world units a second
  tv::Ref<tv::SkeletonAnimation> humanAnim;

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;

  void MoveLeft();
  void MoveRight();
  void Idle();
  void OnClickCar();
  void RestartLevel();

  bool drivingMan() const { return currentTransform.get() && currentTransform.get() == transformMan.get(); }

 private:
  void Check();
  void Step(tv::Transform* t, float dx);
  void Walk(tv::Vec3 target, float faceX);

  bool moveLeft = false;
  bool moveRight = false;
  bool isEnd = false;
  bool isAnim = false;
  tv::Ref<tv::Transform> currentTransform;
  tv::Vec3 posStartMan;
};
