/*
 * The press counter picks the picture: at 1 only the TV changes, at 2 the baby changes too and the
 * level is solved.
 */
#include "levels/catalogue/countorder/Level_StopBoyCrying.h"

#include "engine/core/TypeRegistry.h"

void Level_StopBoyCrying::RemoteTV() {
  if (*indexTV > 1) return;  // the cartoon is on: nothing left to change
  ++*indexTV;
  if (*indexTV == 1) {
    if (imgTV) imgTV->sprite = spTV1;
    return;
  }
  if (imgTV) imgTV->sprite = spTV2;
  if (imgBaby) imgBaby->sprite = spBaby;
  RightAnswer();
}

TOLVARY_COMPONENT(Level_StopBoyCrying, BaseLevel, TV_FIELDS(imgTV, imgBaby, spTV1, spTV2, spBaby) TV_METHODS(RemoteTV));
