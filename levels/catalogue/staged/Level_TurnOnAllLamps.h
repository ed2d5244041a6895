// Three lamps, three switches, and power for two: lighting the third blows the fuse and the
// room starts over. Drag one unlit lamp off the screen; then "all the lamps" are the two that
// are left, and lighting them (before or after) solves it.
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class DragUI;

class Level_TurnOnAllLamps : public BaseLevel {
 public:
  tv::Ref<tv::Button> theSwitch_1, theSwitch_2, theSwitch_3;
  tv::Ref<tv::Image> imgLight_1, imgLight_2, imgLight_3;
  std::vector<tv::SpriteName> sprLight;   // off, on
  std::vector<tv::SpriteName> sprSwitch;  // off, on

  void OnFirstFrame() override;
  void OnClickSwitch(int n);
  void OnEndDrag(tv::Transform* tran);

  int CountLight() const { return countLight; }
  int TotalLight() const { return totalLight; }

 private:
  tv::Image* Lamp(int n) const;
  tv::Button* Switch(int n) const;
  bool Lit(int n) const { return n >= 1 && n <= 3 && lit_[n - 1]; }
  void ApplyDragRule();
  int countLight = 0;
  int totalLight = 3;
  bool lit_[3] = {false, false, false};
};
