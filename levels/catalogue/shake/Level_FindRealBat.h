// "Find the real bat": the bats on strings are toys; a real bat rests upside down, and
// turning the phone over makes it show itself in place of the first toy. Tap it.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_FindRealBat : public BaseLevel {
 public:
  std::vector<tv::Ref<tv::GameObject>> batsFake;  // [0] makes way for the real bat
  tv::Ref<tv::GameObject> batReal;                // hidden until the phone is turned over

  void OnFrame() override;
  void ChoiceWrong() { WrongAnswer(); }
  void ChoiceBatReal() { RightAnswer(); }
  bool IsFound() const { return isFound; }

 private:
  bool isFound = false;
};
