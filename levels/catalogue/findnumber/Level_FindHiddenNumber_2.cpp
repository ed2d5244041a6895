/*
 * Counts an answer up and down with two buttons and judges it on OK. OnFrame watches the cover,
 * and until that has moved far enough OnClickOK rejects even the right count.
 */
#include "levels/catalogue/findnumber/Level_FindHiddenNumber_2.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_FindHiddenNumber_2::OnFirstFrame() {
  FindNumberLevel::OnFirstFrame();
  tap::Wire(btOK.get(), [this] { OnClickOK(); });
  resultAnswer = 6;
  *answer_ = 0;
  *uncovered_ = false;
  if (cheObj) *coverStart_ = cheObj->transform()->position();
  Show();
}

void Level_FindHiddenNumber_2::OnFrame() {
  FindNumberLevel::OnFrame();
  if (*uncovered_ || !cheObj) return;
  // Measured from the starting place, not from frame to frame: a shift of 0.06 in x and 0.08 in y
  // gives 0.1, which is enough. The flag then stays set, even if the cover is put back.
  const tv::Vec3 d = cheObj->transform()->position() - *coverStart_;
  if (tv::Vec2{d.x, d.y}.Length() >= kUncoverDistance) *uncovered_ = true;
}

void Level_FindHiddenNumber_2::UpdateText() {
  FindNumberLevel::UpdateText();
  Show();
}

void Level_FindHiddenNumber_2::Show() { tap::Show(txtAnswer.get(), std::to_string(*answer_)); }

void Level_FindHiddenNumber_2::NextAmswer() {
  if (IsSolved()) return;
  ++*answer_;
  Show();
}

void Level_FindHiddenNumber_2::BackAmswer() {
  if (IsSolved()) return;
  // There is no lower limit, so stepping back from 0 shows -1.
  --*answer_;
  Show();
}

void Level_FindHiddenNumber_2::OnClickOK() {
  if (IsSolved()) return;
  if (!*uncovered_) {
    WrongAnswer();
    return;
  }
  int value = 0;
  // The label's text is what gets judged; if it can't be read as a number, the count starts again
  // from 0.
  if (!txtAnswer || !ParseAnswer(txtAnswer->text, &value)) {
    *answer_ = 0;
    Show();
    WrongAnswer();
    return;
  }
  if (value == resultAnswer) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_FindHiddenNumber_2, FindNumberLevel, TV_FIELDS(btOK, txtAnswer, cheObj)
    TV_METHODS(NextAmswer, BackAmswer));
