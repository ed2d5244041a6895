// "Defeat the monster!": three presses of the fist knock it out (one heart lost a press); the
// third shows the beaten monster and wins. There is no wrong answer.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_KillMonster_3 : public BaseLevel {
 public:
  static constexpr int kHits = 3;

  tv::Ref<tv::Image> viewBoss;
  std::string spBoss;                           // the beaten monster
  std::vector<tv::Ref<tv::GameObject>> hearts;  // one taken away a press

  void BtnDone();
  int hits() const { return count.value; }

 private:
  tv::RuntimeOnly<int> count;
};
