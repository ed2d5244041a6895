/*
 * Fills the grid with one look-alike digit and a single 8, both in the player's numerals, and
 * solves the level when num8 is clicked. The digits are written in UpdateText, after the base has
 * updated its own texts. The win and the hint draw the same circle.
 */
#include "levels/catalogue/tapfind/Level_Find8Number.h"

#include <functional>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/catalogue/tapfind/TapfindCommon.h"

namespace {

// The look-alike and the 8 as the player reads digits.
const char* LookAlike() { return tap::RightToLeft() ? "۷" : "3"; }
const char* Eight() { return tap::RightToLeft() ? "۸" : "8"; }

}  // namespace

void Level_Find8Number::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(num8.get(), [this] { RightAnswer(); });
}

void Level_Find8Number::UpdateText() {
  BaseLevel::UpdateText();
  ShowDigits();
}

void Level_Find8Number::ShowDigits() {
  if (!grid) return;
  tv::GameObject* eight = num8 ? num8->gameObject() : nullptr;
  // The flag is handed down the tree, so a Text on num8's own object or anywhere below it gets the
  // 8. A std::function is needed because the lambda calls itself.
  std::function<void(tv::Transform*, bool)> walk = [&](tv::Transform* t, bool inEight) {
    inEight = inEight || t->gameObject() == eight;
    if (auto* text = t->gameObject()->GetComponent<tv::Text>()) text->SetText(inEight ? Eight() : LookAlike());
    for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i), inEight);
  };
  walk(grid->transform(), false);
}

void Level_Find8Number::RightAnswer() {
  // IsSolved is asked before the base call, so the circle belongs to the first win and a later
  // call does not draw it again.
  if (!IsSolved()) tapfind::DrawCircle(HintImg.get(), tapfind::kCircleSeconds);
  BaseLevel::RightAnswer();
}

void Level_Find8Number::UseHint() {
  tapfind::NoteFirstHint(*this);
  tapfind::DrawCircle(HintImg.get(), tapfind::kCircleSeconds);
}

TOLVARY_COMPONENT(Level_Find8Number, BaseLevel, TV_FIELDS(num8, HintImg, grid));
