// "The rabbits' apple": a shake of the phone (or a knock on the tree) drops the apple; the
// two rabbits may only move to it while both tigers look the other way, and a rabbit seen
// moving sends everyone back to the start (the template's restartOnWrong).
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_261 : public BaseLevel {
 public:
  static constexpr float kShakeThreshold = 10.f;
  static constexpr float kFallSeconds = 1.f;
  static constexpr float kFallToY = -146.f;   // the prize's local y on the floor
  static constexpr float kLookSeconds = 2.f;  // the cats turn every 2 s
  static constexpr float kReach = 0.5f;       // world units from the prize

  tv::Ref<DragUI> dragUI1, dragUI2;
  tv::Ref<tv::Image> imgTiger_1, imgTiger_2;
  std::string spTiger_1_L, spTiger_1_R, spTiger_2_L, spTiger_2_R;
  tv::Ref<tv::Transform> tfNgon;
  tv::Ref<tv::GameObject> eatScene;  // the rabbits at the apple, shown on the win

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  // Drops the prize without a shake (wired to the shelf).
  void Rung();

  bool isLeft() const { return isLeft_; }

 private:
  void CheckShakeTrigger();
  void DropPrize();
  void ShowTigers();
  void Reach(DragUI* d);

  bool isShake = false;
  bool isEnd = false;   // the prize has been sent down
  bool isDone = false;  // it is on the floor: the mice may move
  bool isLeft_ = false;
  float time = 0;
};
