/*
 * Tracks whether the player's figure stands in the spotlight and switches her picture to match.
 * The OK button then asks CheckAnswer, which relies on the flag kept by OnFrame.
 */
#include "levels/catalogue/dragtarget/Level_MostBeautifulGirl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"

void Level_MostBeautifulGirl::OnFrame() {
  BaseLevel::OnFrame();
  if (!tfPlayer || !tfCheckDone) return;
  // Only x counts, and both values are local, so they must share a parent space. With the spot at
  // 100, the figure is in from 80 to 120.
  const bool inSpot = std::fabs(tfPlayer->localPosition().x - tfCheckDone->localPosition().x) <= kReach;
  if (inSpot) isDone = true;
  if (!viewPlayer) return;
  const std::string& want = inSpot ? spPlayerDone : spPlayerNormal;
  if (!want.empty() && viewPlayer->sprite != want) viewPlayer->sprite = want;
}

void Level_MostBeautifulGirl::CheckAnswer() {
  if (!isDone) {
    WrongAnswer();
    return;
  }
  if (IsSolved()) return;
  RightAnswer();
  // The winner takes her place in the spotlight and keeps the crown.
  if (tfPlayer && tfCheckDone) {
    if (auto* drag = tfPlayer->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
    tv::Vec3 p = tfPlayer->localPosition();
    // Only x snaps to the spot; her y and z stay as they are.
    p.x = tfCheckDone->localPosition().x;
    tfPlayer->SetLocalPosition(p);
  }
}

TOLVARY_COMPONENT(Level_MostBeautifulGirl, BaseLevel,
    TV_FIELDS(tfPlayer, tfCheckDone, viewPlayer, spPlayerDone, spPlayerNormal)
    TV_METHODS(CheckAnswer));
