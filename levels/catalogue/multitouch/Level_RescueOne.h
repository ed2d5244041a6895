// Three swimmers call for help, and whoever is tapped sinks back: hold all three at once and
// they are pulled out together.
#pragma once
#include "levels/catalogue/multitouch/HoldCountLevel.h"

class Level_RescueOne : public HoldCountLevel {
 protected:
  int HoldCount() const override { return 3; }
};
