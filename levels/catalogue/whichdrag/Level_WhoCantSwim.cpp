/*
 * Notes where the head is on the first frame and wires the buttons: the first accepts only if the
 * head has moved far enough since then, the others are wrong at once.
 */
#include "levels/catalogue/whichdrag/Level_WhoCantSwim.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

void Level_WhoCantSwim::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (head) headStart_ = head->transform()->position();
  for (size_t i = 0; i < lsBtnCheck.size(); ++i) {
    if (!lsBtnCheck[i]) continue;
    if (i == 0) lsBtnCheck[i]->onClick.AddListener([this] { CheckAnswer(); });
    else lsBtnCheck[i]->onClick.AddListener([this] { WrongAnswer(); });
  }
}

void Level_WhoCantSwim::CheckAnswer() {
  if (!head) return;
  // Depth is left out: 0.3 across and 0.4 up make 0.5, which passes the 0.45 limit.
  tv::Vec3 d = head->transform()->position() - headStart_;
  if (tv::Vec2{d.x, d.y}.Length() <= kStillThere) WrongAnswer();
  else RightAnswer();
}

TOLVARY_COMPONENT(Level_WhoCantSwim, BaseLevel, TV_FIELDS(lsBtnCheck, head) TV_METHODS(CheckAnswer));
