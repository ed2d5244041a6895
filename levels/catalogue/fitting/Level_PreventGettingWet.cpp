/*
 * Solves the level when the hair is dropped within 0.25 units of the suitcase, and returns it to
 * its starting place otherwise. All five buttons, the suitcase among them, go into wrongButtons,
 * so the suitcase is a drop target but not a right tap.
 */
#include "levels/catalogue/fitting/Level_PreventGettingWet.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/fitting/FittingCommon.h"

tv::Image* Level_PreventGettingWet::ValiImage() const {
  return theVali ? theVali->gameObject()->GetComponent<tv::Image>() : nullptr;
}

void Level_PreventGettingWet::OnFirstFrame() {
  for (auto* b : {&theGirl, &theMachine, &theLight, &theFire, &theVali})
    if (*b) wrongButtons.push_back(*b);
  BaseLevel::OnFirstFrame();
  if (tv::Image* img = ValiImage()) img->sprite = Vali_Open;
  // Kept in world space, matching the SetPosition that undoes a wrong drop.
  if (transformHair) hairStart_ = transformHair->position();
}

void Level_PreventGettingWet::EndDrag() {
  if (IsSolved() || !transformHair || !theVali) return;
  if (fitting::Dist2D(transformHair.get(), theVali->transform()) <= kReach) {
    RightAnswer();
    return;
  }
  WrongAnswer();
  transformHair->SetPosition(hairStart_);
}

void Level_PreventGettingWet::RightAnswer() {
  if (IsSolved()) return;
  // The hair is hidden and the suitcase shut before the base handles the result, and the solved
  // check above keeps this from repeating.
  if (transformHair) transformHair->gameObject()->SetActive(false);
  if (tv::Image* img = ValiImage()) img->sprite = Vali_Close;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_PreventGettingWet, BaseLevel,
    TV_FIELDS(theGirl, theMachine, theLight, theFire, theVali, transformHair, Vali_Open, Vali_Close)
    TV_METHODS(EndDrag));
