// Pipes from the tank to the flower: tapping a piece turns it a quarter turn (counter-clockwise,
// half a second). The water runs once every piece lies the right way.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

// How a piece is drawn unturned: Curved joins the bottom and the right side; Straight and
// Vertical are the same straight pipe standing upright. A Straight piece belongs lying down
// (90 or 270 degrees), a Vertical one standing (0 or 180), a Curved one at its valueAlpha.
enum class TypeWaterPipe : int { Curved = 0, Straight = 1, Vertical = 2 };

struct WaterPipe {
  TypeWaterPipe type = TypeWaterPipe::Curved;
  float valueAlpha = 0;       // degrees: the right angle of a curved piece
  tv::Ref<tv::Button> pipeBtn;  // the piece's button; its parent is what turns
  float currentAngle = 0;     // degrees, 0, 90, 180 or 270
  bool isRotating = false;
  bool isRight = false;

  // Right for this piece at `angle` degrees (within a tenth of a degree).
  bool RightAt(float angle) const;
};

TOLVARY_STRUCT(WaterPipe, TV_FIELDS(type, valueAlpha, pipeBtn, currentAngle, isRotating, isRight));

class Level_ArrangePipes : public BaseLevel {
 public:
  static constexpr float kTurnSeconds = 0.5f;

  std::vector<WaterPipe> WaterPipes;

  void OnFirstFrame() override;
  void ChangeWaterPipe(int i);

 private:
  void CheckAnswer();
  tv::RuntimeOnly<bool> isEnd;
};
