/*
 * Takes a bucket through filling and tipping until two rounds are done, then accepts the crate.
 * isXo means full and isXoing means pouring; while it pours, no step is judged. A wrong answer
 * restarts the level.
 */
#include "levels/catalogue/staged/Level_264.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/staged/StagedCommon.h"

void Level_264::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

void Level_264::OnFrame() {
  BaseLevel::OnFrame();
  if (!isXoing && !isDone) {
    if (!dragUI1 || !imgThuyen) return;
    if (!isXo) {
      if (!staged::Reaches(dragUI1.get(), imgThuyen->transform(), kReach)) return;
      staged::Show(imgXo.get(), spXo1);
      // cout holds the pours already finished, so it is 0 at the first scoop and 1 at the second.
      staged::Show(imgThuyen.get(), cout == 0 ? spThuyen1 : spThuyen2);
      isXo = true;
      return;
    }
    // Filling and tipping use different distances, 0.25 and 0.5, so a full bucket at 0.4 simply
    // stays full.
    if (drag::Dist(dragUI1->transform(), imgThuyen->transform()) < kPourAway) return;
    isXoing = true;
    isXo = false;
    staged::Show(imgXo.get(), spXo2);
    pour_.value = tv::Timers::After(this, kPourSeconds, [this] {
      ++cout;
      staged::Show(imgXo.get(), spXo0);
      isXoing = false;
      if (cout > 1) isDone = true;
    });
    return;
  }
  if (!isDone || isDone1) return;
  if (!staged::Reaches(dragUI2.get(), tfThung.get(), kReach)) return;
  staged::Settle(dragUI2.get(), tfThung.get());
  staged::Show(imgPlayer.get(), spPlayer);
  RightAnswer();
  isDone1 = true;
}

TOLVARY_COMPONENT(Level_264, BaseLevel,
                  TV_FIELDS(dragUI1, imgThuyen, spThuyen1, spThuyen2, imgXo, spXo0, spXo1, spXo2, dragUI2, tfThung,
                            imgPlayer, spPlayer));
