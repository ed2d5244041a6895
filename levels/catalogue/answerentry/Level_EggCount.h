// "How many eggs are there?": the hen sits on some of them. Lifted (her local y above
// kLiftY), she flies up out of the way (kRestY in kRiseSeconds) and the hidden eggs show;
// only then is the count, 7, accepted.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/framework/BaseLevel.h"

class Level_EggCount : public BaseLevel {
 public:
  static constexpr int kAnswer = 7;
  static constexpr float kLiftY = 70;      // canvas units, the hen's local y
  static constexpr float kRestY = 300;
  static constexpr float kRiseSeconds = 1;

  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField;
  tv::Ref<tv::GameObject> player;  // the hen, a DragUI
  tv::Ref<tv::GameObject> showOnRight;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  void CheckAnswer();
  bool lifted() const { return lifted_.value; }

 private:
  bool Raised() const;
  tv::RuntimeOnly<bool> lifted_;
};
