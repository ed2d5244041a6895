// Noughts and crosses, nought to play, and no single nought wins: hold the two empty cells of
// the top row at once and two noughts appear there, completing the row.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/catalogue/multitouch/HoldCountLevel.h"

class Level_WinXO_3 : public HoldCountLevel {
 public:
  tv::Ref<tv::GameObject> objO1, objO2;  // the two noughts, hidden until the win

  void OnFirstFrame() override;

 protected:
  int HoldCount() const override { return 2; }
  void OnAllHeld() override;
};
