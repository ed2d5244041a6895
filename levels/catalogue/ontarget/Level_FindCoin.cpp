/*
 * Joins two map halves into one when they come within kJoin of each other, and punishes taps made
 * before that. Once isDone is set, CheckWrongAnswer ignores taps on the sides. A wrong answer sets
 * restarting and plans the restart.
 */
#include "levels/catalogue/ontarget/Level_FindCoin.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/Helper.h"

void Level_FindCoin::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !btnLeft || !btnRight) return;
  if (drag::Dist(btnLeft->transform(), btnRight->transform()) > kJoin) return;
  if (objDone) {
    if (imgLeft && imgRight)
      objDone->transform()->SetPosition((imgLeft->transform()->position() + imgRight->transform()->position()) * 0.5f);
    objDone->SetActive(true);
  }
  for (tv::Image* image : {imgLeft.get(), imgRight.get(), btnLeft.get(), btnRight.get()})
    if (image) image->gameObject()->SetActive(false);
  isDone = true;
}

void Level_FindCoin::Clear(tv::Image* image, const tv::SpriteName& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->SetNativeSize();
}

void Level_FindCoin::CheckWrongAnswer(bool isLeft) {
  if (isDone) return;
  // The tapped half is blanked even while a restart is pending, although WrongAnswer then counts
  // no new mistake.
  Clear(isLeft ? imgLeft.get() : imgRight.get(), spNone);
  WrongAnswer();
}

void Level_FindCoin::WrongAnswer() {
  // One mistake per restart: a second tap while the level is about to start again is no new one.
  if (IsSolved() || restarting) return;
  // Set before the restart is planned, so that only one can be pending.
  restarting = true;
  BaseLevel::WrongAnswer();
  ResetLevelAfter(kRestartSeconds);
}

void Level_FindCoin::RightAnswer() {
  if (IsSolved()) return;
  // The whole map's two pictures are emptied so that the coin shows in their place.
  Clear(imgDone1.get(), spNone);
  Clear(imgDone2.get(), spNone);
  if (imgCoin) imgCoin->gameObject()->SetActive(true);
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_FindCoin, BaseLevel,
    TV_FIELDS(btnLeft, btnRight, imgLeft, imgRight, objDone, imgDone1, imgDone2, imgCoin, spNone)
    TV_METHODS(CheckWrongAnswer));
