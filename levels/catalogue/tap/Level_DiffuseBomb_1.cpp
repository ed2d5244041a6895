/*
 * Turns presses and releases of two wires into one verdict, whether they come from the keys or
 * from calls to OnPointDown and OnPointUp. Presses raise the count of held wires, and the first
 * release decides by it: two held wins after a delay, fewer sets off the bomb. From then on isEnd
 * or exploded shuts out further input.
 */
#include "levels/catalogue/tap/Level_DiffuseBomb_1.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "levels/framework/Helper.h"

void Level_DiffuseBomb_1::OnFrame() {
  BaseLevel::OnFrame();
  // The desktop's two fingers: A is wire 1, B is wire 2.
  if (tv::Input::GetKeyDown(tv::Key::A)) OnPointDown(1);
  if (tv::Input::GetKeyDown(tv::Key::B)) OnPointDown(2);
  // Presses are read before releases, so a wire pressed in the same frame as the other is let go
  // still counts as held with it.
  if (tv::Input::GetKeyUp(tv::Key::A)) OnPointUp(1);
  if (tv::Input::GetKeyUp(tv::Key::B)) OnPointUp(2);
}

void Level_DiffuseBomb_1::OnPointDown(int wire) {
  if (*isEnd || *exploded) return;
  bool& held = wire == 1 ? *_hold1 : *_hold2;
  // Without this check, pressing one wire twice would bring the count to 2.
  if (held) return;
  held = true;
  ++*countClick;
}

void Level_DiffuseBomb_1::OnPointUp(int wire) {
  if (*isEnd || *exploded) return;
  // The count is read before this release lowers it, so with both wires held it is still 2 here.
  if (*countClick < 2) {
    WrongAnswer();
  } else {
    if (imgRed) imgRed->sprite = spRed;
    if (imgGreen) imgGreen->sprite = spGreen;
    *isEnd = true;
    // isEnd is already set, so letting go of the second wire during this wait does nothing.
    Helper::StartAction(this, [this] { RightAnswer(); }, kRightDelay);
    return;
  }
  bool& held = wire == 1 ? *_hold1 : *_hold2;
  if (held) {
    held = false;
    *countClick = std::max(0, *countClick - 1);
  }
  if (tv::Image* cut = wire == 2 ? imgGreen.get() : imgRed.get()) cut->sprite = wire == 2 ? spGreen : spRed;
  if (imgBoom) imgBoom->sprite = spBoom;
  // A blown bomb takes no more cuts until the level has started again.
  *exploded = true;
}


TOLVARY_COMPONENT(Level_DiffuseBomb_1, BaseLevel,
    TV_FIELDS(imgBoom, imgRed, imgGreen, spBoom, spRed, spGreen)
    TV_METHODS(OnPointDown, OnPointUp));
