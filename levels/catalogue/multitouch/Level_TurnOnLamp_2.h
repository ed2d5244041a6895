// A dark lamp and three switches: the lamp lights only while all three are held at once. A
// wrong try puts the switches back where they were.
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/catalogue/multitouch/HoldCountLevel.h"

namespace tv { class Image; }

class Level_TurnOnLamp_2 : public HoldCountLevel {
 public:
  tv::Ref<tv::Image> imgLight;
  tv::SpriteName spLight;
  std::vector<tv::Ref<tv::Transform>> lsTFObject;  // put back on a wrong try

  void OnFirstFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;

 protected:
  int HoldCount() const override { return 3; }

 private:
  tv::RuntimeOnly<std::vector<tv::Vec3>> lsPos;
};
