#include "levels/catalogue/tapfind/Level_FindHiddenObject_1.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/catalogue/tapfind/TapfindCommon.h"

void Level_FindHiddenObject_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *count = 0;
  // Each object answers once: its button stops taking clicks when found. (The click list keeps
  // the click sound: the template wires nothing else to these buttons.)
  for (size_t i = 0; i < objectChoice.size(); ++i) {
    tv::Button* b = objectChoice[i].get();
    if (!b) continue;
    b->SetInteractable(true);
    tap::Wire(b, [this, b, i] {
      b->SetInteractable(false);
      CheckAnswer(static_cast<int>(i));
    });
  }
  for (auto& c : HintImg)
    if (tv::Image* img = c.get()) {
      tv::Tweens::Kill(img);
      img->fillAmount = 0;
    }
}

void Level_FindHiddenObject_1::CheckAnswer(int i) {
  ++*count;
  if (i >= 0 && i < static_cast<int>(HintImg.size())) tapfind::DrawCircle(HintImg[i].get(), tapfind::kCircleSeconds);
  if (*count >= kToFind) RightAnswer();
}

void Level_FindHiddenObject_1::UseHint() {
  tapfind::NoteFirstHint(*this);
  for (auto& c : HintImg) tapfind::DrawCircle(c.get(), tapfind::kCircleSeconds);
}

TOLVARY_COMPONENT(Level_FindHiddenObject_1, BaseLevel, TV_FIELDS(objectChoice, HintImg) TV_METHODS(CheckAnswer));
