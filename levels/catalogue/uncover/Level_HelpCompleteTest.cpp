/*
 * OnFrame redraws the rope before any early return, so it keeps following its ends during the
 * final climb too.
 */
#include "levels/catalogue/uncover/Level_HelpCompleteTest.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_HelpCompleteTest::OnFrame() {
  BaseLevel::OnFrame();
  if (line && tfStart && tfsEnd) {
    tv::Vec3 a = tfStart->position(), b = tfsEnd->position();
    line->SetPositionCount(2);
    line->SetPosition(0, {a.x, a.y, 0});
    line->SetPosition(1, {b.x, b.y, 0});
  }
  if (isComplete || !player) return;
  tv::Vec3 p = player->transform()->localPosition();
  // Both limits must be passed: (-125, 300) counts, while (0, 300) is high enough but too far
  // right.
  if (p.y <= kPastY || p.x >= kPastX) return;
  isComplete = true;
  player->SetActiveDrag(false);
  tv::Tweens::LocalMove(player->transform(), kTop, kClimbTime)->OnComplete([this] {
    if (!Leaving()) RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_HelpCompleteTest, BaseLevel, TV_FIELDS(tfStart, tfsEnd, line, player));
