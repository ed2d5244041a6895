// "Stop the car!": the car drives round and round the road. The word "stop" of the question,
// dragged onto the road in front of it, stops it.
#pragma once
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "localization/LocalizeComponents.h"

class Level_StopCar : public BaseLevel {
 public:
  static constexpr float kStandSeconds = 1.f;  // the car stands this long at the start
  static constexpr float kWrapMargin = 150.f;  // canvas units past the play area's side
  static constexpr float kReach = 0.5f;        // world units from the car to the word
  static constexpr float kRoadLow = -300.f, kRoadHigh = -180.f;  // the word's local y on the road
  // A word dropped on the road's edge counts: the finger's way through the canvas leaves
  // float noise of about 1e-4 canvas units on the dropped position.
  static constexpr float kEdgeNoise = 1e-3f;

  tv::Ref<tv::Transform> theCar;
  float speed = 1.5f;  // world units a second, along the car's right axis
  tv::Ref<tv::Transform> StopText;  // the draggable word of the question in use
  std::map<std::string, LocalizeAnswer> StopTexts;  // the question laid out per language
  LocalizeAnswer StopTextsPersian;

  void OnFirstFrame() override;
  void OnFrame() override;
  void UpdateText() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void EndDrag(tv::Transform* tran);

  bool Driving() const { return !isEnd; }

 private:
  void CheckAnswer();

  bool isEnd = true;
};
