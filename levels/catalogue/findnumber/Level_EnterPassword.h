// The lock opens with a four-digit code that the pictures beside it spell: one moon, two eyes,
// the two wheels of a bicycle and the four legs of a dog, 1 2 2 4.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/findnumber/FindNumber.h"

class Level_EnterPassword : public FindNumberLevel {
 public:
  static constexpr int kCode[4] = {1, 2, 2, 4};
  std::vector<tv::Ref<tv::Text>> lsText;  // the four slots, filled left to right

  void OnFirstFrame() override;
  void UpdateText() override;
  void WrongAnswer() override;

  void SetTextCustum(int value);
  void Clear();
  void Submit();

  int index() const { return *index_; }
  bool isDone() const { return *isDone_; }

 private:
  void Show();
  tv::RuntimeOnly<int> index_;
  tv::RuntimeOnly<bool> isDone_;         // the digits typed so far match the code
  tv::RuntimeOnly<bool> whole_;          // the whole code has been typed (clearing keeps it, as isDone)
  tv::RuntimeOnly<std::string> shown_;   // the digits in the slots
};
