// "Defuse the bomb": cutting one wire sets it off. Both wires must be held at the same time
// (two fingers; on a desktop the keys A and B are the wires) and then let go.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_DiffuseBomb_1 : public BaseLevel {
 public:
  static constexpr float kRightDelay = 1.0f;

  tv::Ref<tv::Image> imgBoom, imgRed, imgGreen;
  tv::SpriteName spBoom, spRed, spGreen;  // the exploded bomb, the cut red and green wires

  void OnFrame() override;
  void OnPointDown(int wire);
  void OnPointUp(int wire);

  int heldWires() const { return countClick.value; }

 private:
  tv::RuntimeOnly<bool> _hold1, _hold2, isEnd, exploded;
  tv::RuntimeOnly<int> countClick;
};
