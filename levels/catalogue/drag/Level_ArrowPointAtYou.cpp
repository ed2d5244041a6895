/*
 * Picks the label that matches the player's language at the start and keeps it in theTextYou. When
 * the arrow is let go, its distance to that label decides the answer, and a right drop starts the
 * closing animation before the level is reported solved.
 */
#include "levels/catalogue/drag/Level_ArrowPointAtYou.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/DragUI.h"
#include "localization/Localization.h"

void Level_ArrowPointAtYou::StartLevel() {
  BaseLevel::StartLevel();
  const std::string language = Localization::language();
  theTextYou.Reset();
  for (auto& [name, text] : YouTexts) {
    if (!text) continue;
    text->SetActive(false);
    const int cmp = language.compare(name);
    tv::Log::Info("Compare " + std::to_string(cmp) + " Localization.language " + language + " item.Key " + name);
    if (cmp == 0) {
      text->SetActive(true);
      theTextYou = text;
    }
  }
  // Runs after the map loop, so in Persian this label replaces any choice made there.
  if (YouTextPersian) {
    if (language == "Persian") {
      YouTextPersian->SetActive(true);
      theTextYou = YouTextPersian;
    } else {
      YouTextPersian->SetActive(false);
    }
  }
}

void Level_ArrowPointAtYou::EndDrag(tv::Transform* tran) {
  if (!tran || IsSolved()) return;
  if (!theTextYou || drag::Dist(tran, theTextYou->transform()) > kReach) {
    WrongAnswer();
    return;
  }
  // The solved picture: the arrow settles beside the word and turns to point at it.
  if (auto* d = tran->gameObject()->GetComponent<DragUI>()) d->SetActiveDrag(false);
  tv::Transform* word = theTextYou->transform();
  // The offset goes through the word's own transform, so it follows the word's scale and rotation.
  const tv::Vec3 from = word->TransformPoint({kPointFrom.x, kPointFrom.y, 0});
  const tv::Vec3 to = word->position();
  // Zero degrees means pointing along +x. For an unscaled, unrotated word the direction is (150,
  // 230), which gives about 57 degrees.
  const float degrees = std::atan2(to.y - from.y, to.x - from.x) / tv::kDeg2Rad;
  tv::Tweens::Move(tran, from, kTurnSeconds)->SetEase(tv::Ease::OutBack);
  tv::Tweens::RotateZ(tran, degrees, kTurnSeconds)->SetEase(tv::Ease::OutBack);
  drag::Pop(theTextYou.get());
  RightAnswer();
}

TOLVARY_COMPONENT(Level_ArrowPointAtYou, BaseLevel,
    TV_FIELDS(YouTexts, YouTextPersian, theTextYou)
    TV_METHODS(EndDrag));
