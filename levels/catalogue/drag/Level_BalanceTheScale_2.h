// The same beam scale; solved when the right pan is strictly heavier than the left.
#pragma once
#include "levels/catalogue/drag/Level_BalanceTheScale_1.h"

class Level_BalanceTheScale_2 : public Level_BalanceTheScale_1 {
 protected:
  void Judge(bool anyInPan, float sum1, float sum2) override;
};
