// "Clean the glasses": the cloth waits in its case. Pulled out, it unfolds and settles beside
// the glasses by itself; from then on every pass over a lens is a wipe, and the third wipe
// leaves the glasses clean. Rubbing before the cloth has settled counts for nothing.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

namespace tv {
class Collider2D;
}

class Level_ClearGlasses : public BaseLevel {
 public:
  static constexpr float kOutOfBox = 0.5f;  // world distance from the case
  static constexpr float kSettleSeconds = 1.0f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kWipes = 3;

  tv::Ref<tv::Image> cleanObj;  // the cloth: draggable, with a disabled trigger box
  tv::Ref<tv::Transform> box;
  tv::Ref<tv::Graphic> glass;   // the smudges on the lenses
  tv::Ref<tv::Transform> posEnd;
  tv::Ref<tv::Graphic> shadow;  // the fog on the lenses

  void OnFrame() override;
  // A pass of the cloth over a lens.
  void CheckAnswer();

  int wipes() const { return amountClean; }
  bool cleaning() const { return isDoneClean; }

 private:
  void StartCleaning();

  bool isMoving = false;     // pulled out, settling by itself
  bool isDoneClean = false;  // settled: the cleaning phase
  bool isEnd = false;
  int amountClean = 0;
};

// On the cloth: a lens (a collider tagged "Finish") under it is a wipe.
class ClearGlasses_Clean : public tv::Component {
 public:
  tv::Ref<Level_ClearGlasses> levelCurrent;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};
