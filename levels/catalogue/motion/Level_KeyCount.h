// "How many keys are there?": the chest opens only with the phone upside down and holds
// one more key; the answer, typed after that, is 12.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "levels/framework/BaseLevel.h"

class Level_KeyCount : public BaseLevel {
 public:
  static constexpr float kKeyMoveSeconds = 0.5f;

  tv::Ref<tv::Image> chestImg;
  tv::SpriteName iconChestOpen;
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField;
  tv::Ref<tv::Transform> TransformKey;  // hidden until the chest opens
  tv::Ref<tv::Transform> EndKeyMove;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnClickOK();

 private:
  void Acceleration();
  int resultAnswer = 0;
  bool isEnd = false;  // the chest is open
};
