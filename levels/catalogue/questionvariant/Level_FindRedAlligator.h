// "Tap the red crocodile": every crocodile in the swamp is green. The word "red" comes out of
// the question: dropped on a crocodile it paints it red, and that one is the answer. Each
// language lays out its own question, so the draggable word is that language's.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"
#include "localization/LocalizeComponents.h"

class Level_FindRedAlligator : public BaseLevel {
 public:
  static constexpr float kReach = 0.35f;  // world units: a drop closer than this paints
  static constexpr float kFar = 1.f;      // farther than this a crocodile is never chosen

  std::vector<tv::Ref<tv::Button>> theCrocodiles;
  tv::SpriteName sprRed;
  tv::Ref<tv::Transform> RedText;                 // the draggable word of the shown question
  std::map<std::string, LocalizeAnswer> RedTexts;  // by system language name
  LocalizeAnswer RedTextsPersian;

  void OnFirstFrame() override;
  void UpdateText() override;
  void EndDrag(tv::Transform* rect);
  void EndDragWrong();

  bool HasRed() const { return isRed_; }
  int RedIndex() const { return redIndex_; }

 private:
  bool isRed_ = false;
  int redIndex_ = -1;
  std::vector<int> wrongListeners_;  // each crocodile's wrong-answer listener
};
