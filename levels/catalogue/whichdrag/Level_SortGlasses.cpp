/*
 * Trigger events keep isCheckDone true while a glass is over the receiving one. OnDrag starts the
 * pour as soon as it sees that flag, without waiting for the release, while EndDrag handles a
 * glass let go elsewhere. The level holds what the glasses share: the images to block and the
 * content to fill.
 */
#include "levels/catalogue/whichdrag/Level_SortGlasses.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenExt.h"
#include "levels/framework/DragUI.h"

void Level_SortGlasses::LevelDone() {
  for (auto& b : lsBalls)
    if (b) b->raycastTarget = false;
}

void Level_SortGlasses_Box::Awake() { posStart = transform()->localPosition(); }

void Level_SortGlasses_Box::OnTriggerEnter2D(tv::Collider2D* other) {
  if (other && other->gameObject()->CompareTag("Finish")) isCheckDone = true;
}

void Level_SortGlasses_Box::OnTriggerExit2D(tv::Collider2D* other) {
  if (other && other->gameObject()->CompareTag("Finish")) isCheckDone = false;
}

void Level_SortGlasses_Box::OnDrag() {
  Level_SortGlasses* level = level_109.get();
  if (isDone || !isCheckDone || !level) return;
  isDone = true;
  level->LevelDone();
  // It stops following the finger and pours from its place over the other glass.
  if (DragUI* d = gameObject()->GetComponent<DragUI>()) d->SetActiveDrag(false);
  tv::Transform* t = transform();
  if (posEnd) t->SetLocalPosition(posEnd->localPosition());
  // One content fills while the other empties, both over the same kPourSeconds as the tilt.
  if (level->mask) tv::DoFillAmount(level->mask.get(), 1, kPourSeconds);
  if (mask) tv::DoFillAmount(mask.get(), 0, kPourSeconds);
  tv::Ref<Level_SortGlasses> levelRef(level);
  const tv::Vec3 start = posStart;
  // Tilt 1.0, turn back 0.5, move home 0.5: the answer comes after 2 seconds.
  auto seq = tv::Tweens::Sequence(t);
  seq.Append(tv::Tweens::RotateZ(t, kTilt, kPourSeconds));
  seq.Append(tv::Tweens::RotateZ(t, 0, kBackSeconds));
  seq.Append(tv::Tweens::LocalMove(t, start, kBackSeconds));
  seq.AppendCallback([levelRef] {
    if (levelRef) levelRef->RightAnswer();
  });
}

void Level_SortGlasses_Box::EndDrag() {
  // A release after the pour began must not move the glass, since the sequence is driving it.
  if (isDone || isCheckDone) return;
  if (level_109) level_109->WrongAnswer();
  transform()->SetLocalPosition(posStart);
}

TOLVARY_COMPONENT(Level_SortGlasses, BaseLevel, TV_FIELDS(lsBalls, mask) TV_METHODS(LevelDone));

TOLVARY_COMPONENT(Level_SortGlasses_Box, void,
    TV_FIELDS(level_109, posEnd, mask, posStart, isCheckDone, isDone)
    TV_METHODS(OnDrag, EndDrag));
