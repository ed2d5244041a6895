#include "levels/catalogue/uncover/Level_FindDifferentGirl.h"

#include "engine/core/TypeRegistry.h"

void Level_FindDifferentGirl::OnEndDragHair() {
  if (!hair) return;
  // Off her head: the wig lies on its own, over everything else.
  hair->SetParent(transform(), true);
  hair->SetAsLastSibling();
  isRemoved = true;
}

void Level_FindDifferentGirl::CheckAnswer() {
  if (isRemoved)
    RightAnswer();
  else
    WrongAnswer();
}

TOLVARY_COMPONENT(Level_FindDifferentGirl, BaseLevel,
    TV_FIELDS(hair) TV_METHODS(OnEndDragHair, CheckAnswer));
