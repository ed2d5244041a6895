// "How many ladybugs?": two sit on the grass, four more hide under the big leaf. Only once the
// leaf has been moved aside is the count of 6 accepted.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/findnumber/FindNumber.h"

class Level_FindHiddenNumber_2 : public FindNumberLevel {
 public:
  // How far (world units, x and y) the cover has to move before what it hid counts as seen.
  static constexpr float kUncoverDistance = 0.05f;
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::Text> txtAnswer;
  tv::Ref<tv::GameObject> cheObj;  // the cover

  void OnFirstFrame() override;
  void OnFrame() override;
  void UpdateText() override;
  void NextAmswer();
  void BackAmswer();
  void OnClickOK();
  bool uncovered() const { return *uncovered_; }

 private:
  void Show();
  int resultAnswer = 0;
  tv::RuntimeOnly<int> answer_;
  tv::RuntimeOnly<bool> uncovered_;
  tv::RuntimeOnly<tv::Vec3> coverStart_;
};
