// "Will you quit smoking?": three presses of Yes stub the cigarette out, one step a press
// (clicks[n] after n presses, the last picture kept for more presses); the three No buttons are
// decoys.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_NoSmoking : public BaseLevel {
 public:
  tv::Ref<tv::Button> no1, no2, no3, checkBtn;
  tv::Ref<tv::Image> cigarette;
  std::vector<std::string> clicks;  // the cigarette after 0, 1, 2, ... presses

  void OnFirstFrame() override;
  void CheckAnswer();
  int presses() const { return numberClick.value; }

 private:
  tv::RuntimeOnly<int> numberClick, resultAnswer;
};
