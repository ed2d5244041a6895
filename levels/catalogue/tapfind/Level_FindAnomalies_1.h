// "Something on this clock is wrong.": a wall clock whose numbers run 1 to 12, but the 8 is
// a 13. Pressing the 13 (a collider carrying Level_FindAnomalies_1_Player) draws a marker
// round it (0.7 s) and wins when it is drawn; pressing it again while the marker draws wins at
// once. Nothing else answers. The hint draws the marker, leaving the hint hand running.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FindAnomalies_1 : public BaseLevel {
 public:
  tv::Ref<tv::Image> imgHint;     // the marker round the odd thing, drawn by its fill amount
  tv::Ref<tv::GameObject> clock;  // its numbers show the player's digits

  void UpdateText() override;
  void CheckRightAnswer();
  void UseHint() override;
};

// On the odd object (with a collider): a press on it asks the level.
class Level_FindAnomalies_1_Player : public tv::Component, public tv::IMouseHandlers {
 public:
  tv::Ref<Level_FindAnomalies_1> level_Current;

  void OnMouseDown() override;
};
