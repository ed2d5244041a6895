/*
 * Gives each spot its index at the first frame, and the spot's own component hands that index back
 * when it is tapped. A tap raises the count once, disables the buttons of both spots in the pair
 * and draws both circles. The win is tested only when the tapped spot's circle is whole. The hint
 * runs its own fill tweens and leaves the count and the buttons alone.
 */
#include "levels/catalogue/tapfind/Level_FindDifferences_1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenExt.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/catalogue/tapfind/TapfindCommon.h"

void Level_FindDifferences_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *count = 0;
  // The index stored here comes back as the argument of CheckRightAnswer, so the order of imgHint
  // decides which spots are partners.
  for (size_t i = 0; i < imgHint.size(); ++i)
    if (tv::Image* img = imgHint[i].get())
      if (auto* p = img->gameObject()->GetComponent<Level_FindDifferences_1_Player>()) p->ID = static_cast<int>(i);
}

tv::Button* Level_FindDifferences_1::SpotButton(int i) const {
  if (i < 0 || i >= static_cast<int>(imgHint.size()) || !imgHint[i]) return nullptr;
  return imgHint[i]->gameObject()->GetComponent<tv::Button>();
}

void Level_FindDifferences_1::CheckRightAnswer(int id) {
  if (id < 0 || id >= static_cast<int>(imgHint.size())) return;
  ++*count;
  // Flipping the lowest bit swaps neighbours: 4 gives 5, and 5 gives 4.
  const int partner = id ^ 1;
  for (int s : {id, partner}) {
    if (tv::Button* b = SpotButton(s)) b->SetInteractable(false);
    // The tapped spot's circle is left for after the loop, because it alone carries the callback
    // that tests for the win.
    if (s == id) continue;
    if (s < static_cast<int>(imgHint.size())) tapfind::DrawCircle(imgHint[s].get(), tapfind::kMarkerSeconds);
  }
  tapfind::DrawCircle(imgHint[id].get(), tapfind::kMarkerSeconds, [this] {
    if (*count >= kPairs) RightAnswer();
  });
}

// Every difference is shown; the player still has to tap them.
void Level_FindDifferences_1::UseHint() {
  for (auto& c : imgHint)
    if (tv::Image* img = c.get()) tv::DoFillAmount(img, 1, tapfind::kMarkerSeconds).SetEase(tv::Ease::Linear);
}

void Level_FindDifferences_1_Player::Start() {
  if (!btn) btn = gameObject()->GetComponent<tv::Button>();
  tap::Wire(btn.get(), [this] { Check(); });
}

void Level_FindDifferences_1_Player::Check() {
  if (level_Current) level_Current->CheckRightAnswer(ID);
  if (btn) btn->SetInteractable(false);
}

TOLVARY_COMPONENT(Level_FindDifferences_1, BaseLevel, TV_FIELDS(imgHint) TV_METHODS(CheckRightAnswer));
TOLVARY_COMPONENT(Level_FindDifferences_1_Player, void, TV_FIELDS(level_Current, btn, ID) TV_METHODS(Check));
