/*
 * Judges the river's position when its drag ends. On a win it gives the answer first, then locks
 * both drags and walks the deer to the food.
 */
#include "levels/catalogue/tilt/Level_CrossDeerFromRiver.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"

void Level_CrossDeerFromRiver::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (objHappy) objHappy->SetActive(false);
}

void Level_CrossDeerFromRiver::CheckAnswer() {
  if (IsSolved() || !theRiver || !theDeer) return;
  // A deer at x 200 with width 80 has its left edge at 160: a river at 150 wins, one at 160 does
  // not. The river's own width plays no part.
  float deerLeft = theDeer->localPosition().x - theDeer->size().x / 2;
  if (theRiver->localPosition().x < deerLeft) RightAnswer();
}

void Level_CrossDeerFromRiver::RightAnswer() {
  if (IsSolved()) return;
  BaseLevel::RightAnswer();
  if (DragUI* d = theRiver ? theRiver->gameObject()->GetComponent<DragUI>() : nullptr) d->SetActiveDrag(false);
  if (DragUI* d = theDeer ? theDeer->gameObject()->GetComponent<DragUI>() : nullptr) d->SetActiveDrag(false);
  if (theDeer && posFood) {
    // The callback holds its own reference to the object instead of the level, so it touches no
    // member of the level when the walk ends.
    tv::Ref<tv::GameObject> happy = objHappy;
    tv::Tweens::Move(theDeer.get(), posFood->position(), kWalkSeconds)->OnComplete([happy] {
      if (happy) happy->SetActive(true);
    });
  }
}

TOLVARY_COMPONENT(Level_CrossDeerFromRiver, BaseLevel, TV_FIELDS(theRiver, theDeer, posFood, objHappy)
    TV_METHODS(CheckAnswer));
