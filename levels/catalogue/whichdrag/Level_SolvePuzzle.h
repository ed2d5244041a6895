// An eight-piece jigsaw: each piece snaps into its own slot and stays there; a piece let go
// anywhere else stays where it was dropped. The picture whole, the level is solved.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_SolvePuzzle : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;
  static constexpr int kPieces = 8;
  static constexpr float kWinDelay = 0.5f;

  std::vector<tv::Ref<DragUI>> breaks;
  std::vector<tv::Ref<tv::Transform>> posBreaks;  // slot i for piece i
  int numDone = 0;

  void OnEndDragBreak(int idDrag);
};
