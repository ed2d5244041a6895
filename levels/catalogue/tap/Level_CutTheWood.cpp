/*
 * Settles the level on a single press of the power button. CheckDone remembers whether the last
 * value it was given was full power, and OnclickDone reads that flag to choose between the cut log
 * and a wrong answer.
 */
#include "levels/catalogue/tap/Level_CutTheWood.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/Helper.h"

void Level_CutTheWood::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(btnPower.get(), [this] { OnclickDone(); }, /*replacing=*/true);
}

// Only exactly 1 counts: 0.99 clears the flag again, so pulling back from the end loses full
// power.
void Level_CutTheWood::CheckDone(float value) { *isDone = value == 1.0f; }

void Level_CutTheWood::OnclickDone() {
  if (*isEnd) return;
  *isEnd = true;
  if (tv::Image* p = imgPlayer.get()) p->sprite = spPlayer;
  if (*isDone) {
    if (tv::Image* w = imgWood.get()) {
      w->sprite = spWood;
      w->SetNativeSize();
    }
    if (tv::Image* p = imgPlayer.get()) p->SetNativeSize();
    RightAnswer();
  } else {
    if (tv::Image* p = imgPlayer.get()) p->SetNativeSize();
    WrongAnswer();
  }
}


TOLVARY_COMPONENT(Level_CutTheWood, BaseLevel,
    TV_FIELDS(imgPlayer, imgWood, spPlayer, spWood, btnPower, scrollbar)
    TV_METHODS(CheckDone, OnclickDone));
