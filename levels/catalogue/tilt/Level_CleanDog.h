// "Give the muddy dog a bath": the bucket of water dropped on the dog makes it wet, and a
// shake of the phone makes the dog shake itself clean. Shaking before the dog is wet does
// nothing; the sponge and the shampoo are decoys that start the level over.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animation.h"
#include "levels/framework/BaseLevel.h"

class Level_CleanDog : public BaseLevel {
 public:
  static constexpr float kShakeThreshold = 10.f;
  static constexpr float kCleanToRight = 0.5f;

  tv::Ref<tv::Transform> _dog;
  tv::Ref<tv::Transform> _bucket;
  tv::Ref<tv::Animator> _dogAnimator;     // triggers "wet" and "clean"
  tv::Ref<tv::Animator> _bucketAnimator;  // trigger "splash"

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  // The bucket's end of drag.
  void EndDragBucket();

  bool wet() const { return isWet; }

 private:
  bool isShake = false;
  bool isWet = false;
  bool isDone = false;
  float left = 0, right = 0, bottom = 0, top = 0;  // the dog's rectangle in its parent
};
