// "Only one can be saved": two hang from a ledge, and holding both at once saves both. On the
// desktop the Space key is a finger on the first of them.
#pragma once
#include "levels/catalogue/multitouch/HoldCountLevel.h"

class Level_SaveOne : public HoldCountLevel {
 public:
  void OnFrame() override;

 protected:
  int HoldCount() const override { return 2; }
};
