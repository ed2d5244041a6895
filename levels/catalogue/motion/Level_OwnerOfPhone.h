// "Whose phone is it?": the lock wants a fingerprint; the dog's paw held on for two
// seconds unlocks it.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_OwnerOfPhone : public BaseLevel {
 public:
  static constexpr float kHoldSeconds = 2.f;

  tv::Ref<tv::Image> imgSmartPhone;
  tv::SpriteName spSmartPhone;  // the unlocked phone

  void OnFrame() override;
  void OnDogDown() {
    isHolding = true;
    timeDown = 0;
  }
  void OnDogUp() { isHolding = false; }

 private:
  float timeDown = 0;
  bool isHolding = false;
  bool isDone = false;
};
