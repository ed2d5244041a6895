/*
 * OnFrame waits for tfPlayer to come within kReach of the target, then locks it, swaps its picture
 * and answers at once while the settling tweens still run.
 */
#include "levels/catalogue/whichdrag/Level_SmallestObject.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_SmallestObject::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !tfPlayer || !tfCheckDone) return;
  if (drag::Dist(tfPlayer.get(), tfCheckDone.get()) > kReach) return;
  isDone = true;
  if (dragPlayer) dragPlayer->SetActiveDrag(false);
  if (viewPlayer) viewPlayer->sprite = spPlayerDone;
  // It settles into the target, at the target's size.
  tv::Tweens::Move(tfPlayer.get(), tfCheckDone->position(), kSettleSeconds);
  const tv::Vec2 from = tfPlayer->size(), to = tfCheckDone->size();
  if (from.x > 0 && from.y > 0) {
    // The smaller ratio keeps the proportions and fits both sides: 200x100 into 100x80 gives
    // min(0.5, 0.8) = 0.5, so 100x50.
    const float k = std::min(to.x / from.x, to.y / from.y);
    tv::Tweens::Scale(tfPlayer.get(), tfPlayer->localScale() * k, kSettleSeconds);
  }
  RightAnswer();
}

TOLVARY_COMPONENT(Level_SmallestObject, BaseLevel,
    TV_FIELDS(tfPlayer, dragPlayer, viewPlayer, spPlayerDone, tfCheckDone, isDone));
