// "How many frogs are in the tree?": the tree is seen so close that four of its seven frogs sit
// outside the picture. Pinched smaller, the whole tree shows; only then is 7 accepted.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/findnumber/FindNumber.h"

class Level_FrogCount : public FindNumberLevel {
 public:
  tv::Ref<tv::Button> btOK, btNext, btPre;
  tv::Ref<tv::Text> txtNumber;
  tv::Ref<tv::Transform> treeScale;  // shrunk by pinching
  float minScaleTree = 0.8f;

  void OnFirstFrame() override;
  void UpdateText() override;
  void OnClickNext();
  void OnClickPre();
  void OnClickOK();
  int answer() const { return *answer_; }
  bool canAnswer() const { return *canAnswer_; }

 private:
  void Show();
  int resultAnswer = 0;
  tv::RuntimeOnly<int> answer_;
  tv::RuntimeOnly<bool> canAnswer_;
};
