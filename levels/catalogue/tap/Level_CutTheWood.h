// "Cut the log": the saw only cuts at full power. The power slider starts part way; it must be
// pushed all the way to the end before the power button is pressed. Pressing at less than full
// power only runs the saw: wrong, and the level restarts a second later.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "levels/framework/BaseLevel.h"

class Level_CutTheWood : public BaseLevel {
 public:

  tv::Ref<tv::Image> imgPlayer, imgWood;
  tv::SpriteName spPlayer, spWood;  // the running saw, the cut log
  tv::Ref<tv::Button> btnPower;
  tv::Ref<tv::Scrollbar> scrollbar;

  void OnFirstFrame() override;
  void CheckDone(float value);
  void OnclickDone();

  bool fullPower() const { return isDone.value; }

 private:
  tv::RuntimeOnly<bool> isDone, isEnd;
};
