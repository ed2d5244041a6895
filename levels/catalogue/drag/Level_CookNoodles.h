// Cook the noodles: water into the pot, then the noodles, then keep the stove on for 3 s.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CookNoodles : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;     // world units from the pot
  static constexpr float kCookSeconds = 3.f;

  tv::Ref<DragUI> dragUI1;  // the pot
  tv::Ref<DragUI> dragUI2;  // the water
  tv::Ref<DragUI> dragUI3;  // the noodles
  tv::Ref<tv::Image> viewMiTom;
  tv::SpriteName spMiTom1, spMiTom2, spMiTom3;
  tv::Ref<tv::GameObject> objSteam;  // the solved picture: steam over the cooked pot (optional)

  bool step1 = false, step2 = false;
  bool isHolding = false;
  float holdTime = 0;

  void OnFrame() override;
  void RightAnswer() override;
  void OnLevelDown();
  void OnLevelUp() { isHolding = false; }

 private:
  bool Into(DragUI* d);
};
