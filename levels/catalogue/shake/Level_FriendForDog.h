// "The dog is lonely": a finger held on the dog for four seconds brings up a Copy bubble,
// as a long press does on a phone; copying the dog gives it a twin to play with.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FriendForDog : public BaseLevel {
 public:
  static constexpr float kHoldSeconds = 4.f;
  static constexpr float kSideX = 150.f;  // local x of each twin once copied
  static constexpr float kMoveTime = 1.f;

  tv::Ref<tv::Image> imgDog1;
  tv::Ref<tv::Image> imgDog2;     // the copy: its image is off until the Copy tap
  tv::SpriteName spDog;           // both dogs once they are two
  tv::Ref<tv::GameObject> objCoppy;  // the Copy bubble, hidden until the hold

  void OnFrame() override;
  void OnDogDown() {
    isHolding = true;
    timeDown = 0;
  }
  void OnDogUp() { isHolding = false; }
  void OnclickCoppy();
  float HeldSeconds() const { return timeDown; }

 private:
  float timeDown = 0;
  bool isHolding = false;
  bool isCopied = false;
};
