/*
 * One drag handler works in two phases. Until the hand reaches the mouse it only tests the grip;
 * after that each call turns the hand's position into the pointer's, keeps it on the screen and
 * tests it against the play button.
 */
#include "levels/catalogue/staged/Level_WatchVideo.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/staged/StagedCommon.h"

void Level_WatchVideo::OnDragHandRight() {
  if (isEnd || !pointHandRight || !mouse || !mousePoint) return;
  if (!isControlMouse) {
    if (!staged::Reaches(pointHandRight.get(), mouse->transform(), kGrip)) return;
    if (handDrag) {
      mouse->transform()->SetParent(handDrag->transform(), true);
      mouse->transform()->SetSiblingIndex(0);
    }
    mouse->SetActiveDrag(false);  // held in the hand: touches on it move the hand
    isControlMouse = true;
    // Keeping the gap at the moment of the grip stops the pointer from jumping: with the pointer
    // at x 5 and the hand at 2 the gap is 3, so a hand at 2.5 puts the pointer at 5.5.
    offsetFollow = mousePoint->position() - pointHandRight->position();
    return;
  }
  tv::Vec3 p = pointHandRight->position() + offsetFollow;
  p.z = mousePoint->position().z;
  if (posLimitLeftTopTV && posLimitRightBotTV) {
    const tv::Vec3 lt = posLimitLeftTopTV->position(), rb = posLimitRightBotTV->position();
    p.x = std::clamp(p.x, lt.x, rb.x);
    // Up is the larger y, so the bottom corner is the lower bound. std::clamp needs the lower
    // bound first, so the corners must not be swapped.
    p.y = std::clamp(p.y, rb.y, lt.y);
  }
  mousePoint->SetPosition(p);
  if (!playObj || !staged::Reaches(mousePoint.get(), playObj->transform(), kOnPlay)) return;
  isEnd = true;
  staged::Show(tiviImg.get(), onTiviSpr);
  playObj->SetActive(false);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_WatchVideo, BaseLevel,
                  TV_FIELDS(handDrag, pointHandRight, mouse, mousePoint, playObj, posLimitLeftTopTV,
                            posLimitRightBotTV, tiviImg, onTiviSpr)
                  TV_METHODS(OnDragHandRight));
