/*
 * Steps a count with two buttons and accepts 7 on OK, provided the tree has been shrunk first. A
 * waiting routine started in OnFirstFrame sets canAnswer_, and OnClickOK needs both that flag and
 * the right count.
 */
#include "levels/catalogue/findnumber/Level_FrogCount.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/Helper.h"

void Level_FrogCount::OnFirstFrame() {
  FindNumberLevel::OnFirstFrame();
  tap::Wire(btOK.get(), [this] { OnClickOK(); });
  tap::Wire(btNext.get(), [this] { OnClickNext(); });
  tap::Wire(btPre.get(), [this] { OnClickPre(); });
  resultAnswer = 7;
  *answer_ = 0;
  *canAnswer_ = false;
  Show();
  // A routine of this level: it ends when the level is disabled or destroyed.
  tv::Ref<tv::Transform> tree(treeScale.get());
  const float limit = minScaleTree;
  // The second function is the condition, the first what follows it. With the default limit of 0.8
  // a tree at scale 0.75 unlocks the answer, and enlarging it again does not lock it, as
  // canAnswer_ is not cleared afterwards.
  Helper::StartAction(this, [this] { *canAnswer_ = true; },
                      [tree, limit] { return tree && tree->localScale().x <= limit; });
}

void Level_FrogCount::UpdateText() {
  FindNumberLevel::UpdateText();
  Show();
}

void Level_FrogCount::Show() { tap::Show(txtNumber.get(), std::to_string(*answer_)); }

void Level_FrogCount::OnClickNext() {
  if (IsSolved()) return;
  ++*answer_;
  Show();
}

void Level_FrogCount::OnClickPre() {
  // The count stops at 0, so it can't go negative.
  if (IsSolved() || *answer_ <= 0) return;
  --*answer_;
  Show();
}

void Level_FrogCount::OnClickOK() {
  if (IsSolved()) return;
  if (*canAnswer_ && *answer_ == resultAnswer) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_FrogCount, FindNumberLevel,
    TV_FIELDS(btOK, btNext, btPre, txtNumber, treeScale, minScaleTree) TV_METHODS(OnClickNext, OnClickPre));
