// "How many people are there?": three stand in front, and two far mountains each hide two
// climbers too small to see. Pinched big enough, a mountain stops growing and shows its
// climbers; the answer, 7, counts only once both mountains show theirs.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_PeopleCount : public BaseLevel {
 public:
  tv::Ref<tv::Transform> Mount1Scale, Mount2Scale;
  tv::Ref<ZoomObject> zoomObject1, zoomObject2;
  float maxMountScale = 1;
  tv::Ref<tv::GameObject> objDone1, objDone2;  // the climbers, shown once each mountain is big
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField;

  void OnFirstFrame() override;
  void OnClickOK();

 private:
  int resultAnswer = 0;
};
