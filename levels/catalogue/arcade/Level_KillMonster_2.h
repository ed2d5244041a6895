// "Defeat the monster": no weapon hurts it. The eraser rubs its health bar out: while the
// eraser is held and moved, rubbing over the bar wears it down in five steps, and the monster
// falls. Letting the eraser go before that is wrong; the sword is a decoy.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_KillMonster_2 : public BaseLevel {
 public:
  static constexpr float kRubStep = 0.1f;     // world units the pointer moves between rubs
  static constexpr float kClearSeconds = 0.2f;
  static constexpr int kClears = 5;
  static constexpr float kDieDelay = 0.4f;

  tv::Ref<tv::Image> HP_Img;   // the health bar (its object, with the collider, is named "HP")
  tv::Ref<tv::Image> monster;
  std::string monsterDieSpr;

  void OnFrame() override;
  void OnDragEraser(bool held);
  void OnEndDrag();

  int currentClear() const { return currentClear_.value; }
  bool done() const { return isDone_.value; }

 private:
  void Rub();
  tv::RuntimeOnly<bool> isChoiceEraser_, isDone_;
  tv::RuntimeOnly<tv::Vec3> posDownMouse_, lastRub_;
  tv::RuntimeOnly<float> timer_;
  tv::RuntimeOnly<int> currentClear_;
};
