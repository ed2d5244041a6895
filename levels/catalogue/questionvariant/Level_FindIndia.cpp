#include "levels/catalogue/questionvariant/Level_FindIndia.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/questionvariant/QuestionVariantCommon.h"

// The question is part of the picture: no question key is shown on a label.
void Level_FindIndia::UpdateText() {
  SetNameText("lb_level", {std::to_string(ID)});
  std::map<std::string, tv::GameObject*> entries;
  for (auto& [name, obj] : QuestionTexts) entries[name] = obj.get();
  qv::ShowForLanguage(entries, QuestionTextsPersian.get());
}

TOLVARY_COMPONENT(Level_FindIndia, BaseLevel, TV_FIELDS(QuestionTexts, QuestionTextsPersian));
