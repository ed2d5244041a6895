/*
 * Letting go of the towel runs CheckAnswer: too close to posCheck is wrong, anything farther
 * starts a chain in which the towel moves, then the man walks, then RightAnswer comes.
 */
#include "levels/catalogue/uncover/Level_HelpChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_HelpChild::CheckAnswer() {
  if (isComplete || !vay || !posCheck) return;
  if (drag::Dist(vay->transform(), posCheck.get()) <= kStayDistance) {
    WrongAnswer();
    return;
  }
  isComplete = true;
  vay->SetActiveDrag(false);
  if (man) man->sprite = spMan;
  tv::Transform* towel = vay->transform();
  // Without a hook the towel moves to where it already is, so the chain still runs on.
  tv::Vec3 hook = posFixDoor ? posFixDoor->position() : towel->position();
  tv::Tweens::Move(towel, hook, kHangTime)->OnComplete([this] {
    if (Leaving() || !man) return;
    tv::Transform* walker = man->transform();
    tv::Vec3 door = posManGoWC ? posManGoWC->position() : walker->position();
    tv::Tweens::Move(walker, door, kWalkTime)->OnComplete([this] {
      if (Leaving()) return;
      if (man) man->gameObject()->SetActive(false);
      RightAnswer();
    });
  });
}

// Once the towel is off, wrong answers are swallowed so that none can interrupt the walk.
void Level_HelpChild::WrongAnswer() {
  if (isComplete) return;
  BaseLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_HelpChild, BaseLevel,
    TV_FIELDS(man, spMan, vay, posCheck, posFixDoor, posManGoWC) TV_METHODS(CheckAnswer));
