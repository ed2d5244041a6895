// A column sum with seven empty boxes: [a][b][c] + [d] + 90 = [e][f][g], and seven digit tiles
// (0 1 2 3 4 5 7) to fill them, each used once. A tile let go on a free box snaps in; anywhere
// else (its own box included) it slides back to the tray. With every box filled the sum is
// judged: 312 + 5 + 90 = 407 (or 315 + 2) is right; a wrong sum leaves the tiles where they are.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/BaseLevel.h"

struct NumberScene {
  int value = 0;
  tv::Ref<tv::Transform> objectNumber;  // the tile
  tv::Vec3 remberPos;                   // its start (world) position
  int remberIndexParent = -1;           // the box it sits in, -1 for none
};
TOLVARY_STRUCT(NumberScene, TV_FIELDS(value, objectNumber, remberPos, remberIndexParent));

struct FarmeScene {
  bool isHasNumberOn = false;
  tv::Ref<tv::Transform> objectFarme;  // the box
  int value = -1;                      // the value of the tile in it
};
TOLVARY_STRUCT(FarmeScene, TV_FIELDS(isHasNumberOn, objectFarme, value));

class Level_MathEquivalent_7 : public BaseLevel {
 public:
  static constexpr int kFrames = 7;
  static constexpr float kReach = 0.25f;  // world units from a box
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr int kAdded = 90;

  std::vector<NumberScene> numbers;
  std::vector<FarmeScene> farmes;         // exactly seven
  tv::Ref<tv::Transform> parentNumberFirst;  // the tray the tiles start in

  void OnFirstFrame() override;
  // Bound to each tile's end drag with its index in `numbers`.
  void OnEndDragObject(int index);

 private:
  void Judge();
};
