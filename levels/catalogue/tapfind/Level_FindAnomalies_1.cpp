#include "levels/catalogue/tapfind/Level_FindAnomalies_1.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "levels/catalogue/tapfind/TapfindCommon.h"

void Level_FindAnomalies_1::UpdateText() {
  BaseLevel::UpdateText();
  tapfind::ShowNumbers(clock.get());
}

void Level_FindAnomalies_1::CheckRightAnswer() {
  if (imgHint && imgHint->fillAmount <= 0) {
    tapfind::DrawCircle(imgHint.get(), tapfind::kMarkerSeconds, [this] { RightAnswer(); }, false);
    return;
  }
  RightAnswer();
}

// The marker shows where the odd thing is; the player still has to press it.
void Level_FindAnomalies_1::UseHint() { tapfind::DrawCircle(imgHint.get(), tapfind::kMarkerSeconds, {}, false); }

// A press reaches the collider whatever lies over it: a popup or panel over the clock (the
// hint, the settings) takes the press itself, so only a press whose topmost target is the
// level's own (or none) answers.
void Level_FindAnomalies_1_Player::OnMouseDown() {
  if (!level_Current) return;
  std::vector<tv::RaycastResult> hits = tv::EventSystem::RaycastAll(tv::Input::mousePosition);
  if (!hits.empty() && hits.front().gameObject &&
      !hits.front().gameObject->transform()->IsChildOf(level_Current->transform()))
    return;
  level_Current->CheckRightAnswer();
}

TOLVARY_COMPONENT(Level_FindAnomalies_1, BaseLevel, TV_FIELDS(imgHint, clock) TV_METHODS(CheckRightAnswer));
TOLVARY_COMPONENT(Level_FindAnomalies_1_Player, void, TV_FIELDS(level_Current));
