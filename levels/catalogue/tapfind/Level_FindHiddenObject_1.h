// "Find the four mice in the kitchen.": four mice hide among the pots, jars and fruit, each
// showing little more than its ears or tail. Each mouse found is circled and counts once; the
// fourth wins. The hint circles all four without counting them: they must still be tapped.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FindHiddenObject_1 : public BaseLevel {
 public:
  static constexpr int kToFind = 4;

  std::vector<tv::Ref<tv::Button>> objectChoice;  // on the hidden objects
  std::vector<tv::Ref<tv::Image>> HintImg;        // their circles, same order, drawn by fill amount

  void OnFirstFrame() override;
  void CheckAnswer(int i);
  void UseHint() override;
  int found() const { return *count; }

 private:
  tv::RuntimeOnly<int> count;
};
