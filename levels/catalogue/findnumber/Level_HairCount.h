// "How many hairs does he have?": one, until it is pulled out. The tweezers cannot grip until
// their ring is slid on (the pin dropped on them); then they pluck the single hair, and the
// answer is 0.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/catalogue/findnumber/FindNumber.h"
#include "levels/framework/DragUI.h"

class Level_HairCount : public FindNumberLevel {
 public:
  static constexpr float kAttachDistance = 0.15f;  // world units, pin to tweezers
  static constexpr float kPluckDistance = 0.2f;    // world units, hair to tweezers
  tv::Ref<DragUI> pinObj, tongder;  // the pin and the tweezers
  tv::Ref<tv::GameObject> hairObj;
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField;
  // The tweezers' looks: open until the pin is on them (then pinOnTongder), and the hair they
  // hold once it is out.
  tv::Ref<tv::GameObject> tongderOpen, pinOnTongder, hairOnTongder;
  // Where the tweezers take the plucked hair, clear of the head, so the bald head shows.
  tv::Ref<tv::Transform> tongderRest;

  void OnFirstFrame() override;
  void OnFrame() override;
  void ChoicePin(bool held);
  void OnClickOK();
  bool attached() const { return *attached_; }
  bool hairOut() const { return *hairOut_; }

 private:
  int resultAnswer = 0;
  tv::RuntimeOnly<bool> pinHeld_, attached_, hairOut_;
};
