// "Tap the numbers from the smallest to the biggest": six round tiles, 1 to 6, scattered, and
// the smallest numbers are on the biggest tiles. Each tap puts its turn on the tile; the sixth
// tap judges the whole order, and a wrong order clears every turn for a new try.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_SortNumbers : public BaseLevel {
 public:
  static constexpr int kNumbers = 6;

  // The turn labels, index = number - 1; each shows its turn on its first Text child.
  std::vector<tv::Ref<tv::GameObject>> lsImg;

  void OnFirstFrame() override;
  void OnclickNumber(int number);
  void ResetAll();
  const std::vector<int>& tapped() const { return lsAnswer.value; }

 private:
  tv::RuntimeOnly<std::vector<int>> lsAnswer;
  tv::RuntimeOnly<bool> isDone;
};
