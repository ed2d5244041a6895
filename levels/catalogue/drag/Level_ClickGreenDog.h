// "Tap the green dog": there is none, until the blue and the yellow dog are put together.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_ClickGreenDog : public BaseLevel {
 public:
  static constexpr float kTogether = 0.2f;  // world units
  static constexpr tv::Vec2 kHappyAbove{90.f, 160.f};  // canvas units from the green dog

  tv::Ref<tv::GameObject> blueDog;
  tv::Ref<tv::GameObject> yellowDog;
  tv::SpriteName greenDogSpr;
  // The solved picture: shown over the green dog once it is tapped (optional).
  tv::Ref<tv::GameObject> objHappy;
  bool isDone = false;

  void OnEndDragDog(bool isBlueDog);
  void OnClickDogDone();

 private:
  tv::Ref<tv::GameObject> greenDog_;
};
