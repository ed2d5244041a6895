// "Get the dog's attention": calling, throwing and playing do nothing; taking its bone away
// does.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_DogAttention : public BaseLevel {
 public:
  static constexpr float kFarEnough = 50.f;  // canvas units between bone and dog

  tv::Ref<tv::Button> theDog;
  tv::Ref<tv::Button> theRock;
  tv::Ref<tv::Button> theSpeaker;
  tv::Ref<tv::Button> theTennisBall;
  tv::Ref<tv::Transform> transformSkull;  // the bone
  tv::Ref<tv::Transform> transformDog;
  tv::SpriteName Dog_angry;
  tv::SpriteName Dog_happy;
  tv::Ref<tv::GameObject> objAlert;  // the solved picture: over the dog, now watching you (optional)

  bool isEnded = false;

  void OnFirstFrame() override;
  void RightAnswer() override;
  void OnEndDrag();
  void CheckAnswer();
};
