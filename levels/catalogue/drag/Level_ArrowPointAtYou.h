// "Point the arrow at you": the word for "you", in the player's language, is on the screen.
#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_ArrowPointAtYou : public BaseLevel {
 public:
  static constexpr float kReach = 1.0f;  // world units from the word

  // The word for "you" by language name ("English" -> its label).
  std::map<std::string, tv::Ref<tv::GameObject>> YouTexts;
  tv::Ref<tv::GameObject> YouTextPersian;
  // The word shown for the current language (chosen at start).
  tv::Ref<tv::GameObject> theTextYou;

  void StartLevel() override;
  // The arrow was let go.
  void EndDrag(tv::Transform* tran);
};
