// "Point the arrow at you": the word for "you", in the player's language, is on the screen.
#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_ArrowPointAtYou : public BaseLevel {
 public:
  static constexpr float kReach = 1.0f;  // world units from the word
  // Solved, the arrow comes to rest here (canvas units from the word, below and to its left)
  // and turns to point at the word.
  static constexpr tv::Vec2 kPointFrom{-150.f, -230.f};
  static constexpr float kTurnSeconds = 0.5f;

  // The word for "you" by language name ("English" -> its label).
  std::map<std::string, tv::Ref<tv::GameObject>> YouTexts;
  tv::Ref<tv::GameObject> YouTextPersian;
  // The word shown for the current language (chosen at start).
  tv::Ref<tv::GameObject> theTextYou;

  void StartLevel() override;
  // The arrow was let go.
  void EndDrag(tv::Transform* tran);
};
