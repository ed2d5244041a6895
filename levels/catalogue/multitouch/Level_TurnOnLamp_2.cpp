/*
 * Remembers where the switches stood at the start, returns them there on a wrong try and swaps in
 * the lit lamp on the right one.
 */
#include "levels/catalogue/multitouch/Level_TurnOnLamp_2.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

void Level_TurnOnLamp_2::OnFirstFrame() {
  HoldCountLevel::OnFirstFrame();
  lsPos->clear();
  // A null entry still takes a slot, so that index i means the same switch in both lists.
  for (auto& t : lsTFObject) lsPos->push_back(t ? t->position() : tv::Vec3{});
}

void Level_TurnOnLamp_2::WrongAnswer() {
  if (IsSolved()) return;
  for (size_t i = 0; i < lsTFObject.size() && i < lsPos->size(); ++i)
    if (tv::Transform* t = lsTFObject[i].get()) t->SetPosition((*lsPos)[i]);
  HoldCountLevel::WrongAnswer();
}

void Level_TurnOnLamp_2::RightAnswer() {
  if (IsSolved()) return;
  if (imgLight) {
    imgLight->sprite = spLight;
    imgLight->SetNativeSize();
  }
  HoldCountLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_TurnOnLamp_2, HoldCountLevel, TV_FIELDS(imgLight, spLight, lsTFObject));
