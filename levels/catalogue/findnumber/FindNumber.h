// The pieces the find-the-number levels share: a level whose picture shows its solved state once
// the number is accepted, and the keypad that types a number digit by digit.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

// A level whose picture has a solved state: `showOnRight` appears and `hideOnRight` goes when
// the answer is accepted (the lock opens, the frogs croak), before the level-complete panel.
class FindNumberLevel : public BaseLevel {
 public:
  tv::Ref<tv::GameObject> showOnRight, hideOnRight;
  void RightAnswer() override;
};

// A number typed on digit keys: the digits are kept as typed (no length limit) and shown on a
// label in the player's digits. What the label says is what OK reads.
class KeypadNumberLevel : public FindNumberLevel {
 public:
  tv::Ref<tv::Text> txtNumber;

  void OnFirstFrame() override;
  void UpdateText() override;
  void WrongAnswer() override;
  void OnClickNumber(int digit);
  const std::string& typed() const { return *typed_; }

 protected:
  virtual int Expected() const = 0;
  // Right when what was typed is a whole number equal to the expected one, else wrong.
  void Check();

 private:
  void Show();
  tv::RuntimeOnly<std::string> typed_;
};
