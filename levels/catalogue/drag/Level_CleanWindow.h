// A dirty window: the tools on offer are all wrong, rubbing it with the finger cleans it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_CleanWindow : public BaseLevel {
 public:
  static constexpr float kStep = 0.1f;        // world units the finger must move between rays
  static constexpr float kRubPerStage = 0.2f;  // seconds of rubbing per layer of dirt
  static constexpr int kStages = 3;            // dirtySprites[1..3] come before the clean glass
  static constexpr const char* kDirtyName = "Dirty";

  tv::Ref<tv::Button> theRock;
  tv::Ref<tv::Button> theCat;
  tv::Ref<tv::Button> theHammer;
  tv::Ref<tv::Button> theGrand;
  tv::Ref<tv::Image> dirtyImg;
  std::vector<tv::SpriteName> dirtySprites;
  // The solved picture: the clean glass shines (optional, shown on the win).
  tv::Ref<tv::GameObject> objShine;

  int currentClear = 0;
  float timer = 0.25f;
  bool isChoiceObj = false;  // a decoy is being dragged: no rubbing

  void OnFirstFrame() override;
  void OnFrame() override;
  // The decoy pair, pausing the rubbing while a decoy is held.
  void BeginDragWrong(tv::Transform* tran);
  void EndDragWrong(tv::Transform* tran);

 private:
  void Rubbed();
  tv::Vec3 strokeStart_, lastPoint_;
};
