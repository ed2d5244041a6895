#include "levels/catalogue/drag/Level_ArrowPointAtYou.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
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
  if (!tran) return;
  if (theTextYou && drag::Dist(tran, theTextYou->transform()) <= kReach) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_ArrowPointAtYou, BaseLevel,
    TV_FIELDS(YouTexts, YouTextPersian, theTextYou)
    TV_METHODS(EndDrag));
