/*
 * Waits for the girl to come within kReach of the spot, fixes her there and drops the ice cream;
 * the win comes when the drop ends.
 */
#include "levels/catalogue/ontarget/Level_GetAnIcecream.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_GetAnIcecream::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !tfHead || !tfCream || !tfCheckDone) return;
  tv::Transform* head = tfHead->transform();
  if (drag::Dist(head, tfCheckDone.get()) > kReach) return;
  isDone = true;
  head->SetParent(tfCheckDone.get());
  head->SetLocalPosition({0, 0, 0});
  tfHead->SetActiveDrag(false);
  tfCream->SetActiveDrag(false);
  // The target is a fixed point, not the girl's position, so the scene must be laid out around it.
  tv::Tweens::Move(tfCream->transform(), {0, 0, 0}, kDropSeconds)->SetLink(gameObject())->OnComplete([this] {
    RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_GetAnIcecream, BaseLevel, TV_FIELDS(tfCream, tfHead, tfCheckDone));
