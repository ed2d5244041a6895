// "How many cats are there?": two cats sit right behind two others. The stepper sets the count;
// OK accepts it only once a cat has been moved from where it sat (so the hidden ones were
// looked for), and then only the right count, numCats. Solved, every cat shows its number
// (the inactive child "Badge" of each cat).
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_CatCount : public BaseLevel {
 public:
  int numCats = 6;
  std::vector<tv::Ref<tv::GameObject>> catChilds;  // the draggable cats
  tv::Ref<tv::Button> preBtn, nextBtn, clearBtn, okBtn;
  tv::Ref<tv::Text> numberTxt;

  void OnFirstFrame() override;
  void RightAnswer() override;
  void UpdateText() override;
  void CheckAnswerHandle();
  int number() const { return number_.value; }

 private:
  void Show();
  tv::RuntimeOnly<int> number_;
  tv::RuntimeOnly<std::vector<tv::Vec3>> startPositions_;
};
