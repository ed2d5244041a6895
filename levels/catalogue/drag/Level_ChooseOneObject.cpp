/*
 * While one object is dragged it collects the others it comes near, and it wins when four are
 * collected and it reaches tfCheckDone. No release is needed, as these checks run during the drag.
 * A wrong answer resets the level.
 */
#include "levels/catalogue/drag/Level_ChooseOneObject.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_ChooseOneObject::OnFrame() {
  BaseLevel::OnFrame();
  if (solved_ || count > kAllOthers) return;
  DragUI* carried = nullptr;
  for (auto& d : lsDragUI)
    if (d && d->isDraging) { carried = d.get(); break; }
  if (!carried) return;
  tv::Transform* heap = carried->transform();
  for (auto& d : lsDragUI) {
    DragUI* other = d.get();
    if (!other || other == carried || !other->isCanActive) continue;
    if (drag::Dist(other->transform(), heap) <= kReach) {
      other->SetActiveDrag(false);
      other->transform()->SetParent(heap, true);
      ++count;
    }
  }
  // count is raised just above, so the fourth pickup and the arrival can fall in the same frame;
  // with three collected, reaching the basket does nothing.
  if (count >= kAllOthers && tfCheckDone && drag::Dist(heap, tfCheckDone.get()) <= kReach) {
    carried->SetActiveDrag(false);
    tv::Tweens::Move(heap, tfCheckDone->position(), kSettleSeconds);
    drag::Pop(tfCheckDone->gameObject());
    RightAnswer();
    solved_ = true;
  }
}

void Level_ChooseOneObject::WrongAnswer() {
  if (solved_ || IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_ChooseOneObject, BaseLevel, TV_FIELDS(tfCheckDone, lsDragUI, count));
