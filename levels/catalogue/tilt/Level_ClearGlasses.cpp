/*
 * Takes the cloth from its case through settling to cleaning. OnFrame handles the first two by
 * distance and tweens, and StartCleaning opens the third. From then on the trigger component on
 * the cloth feeds CheckAnswer, which ignores lens contacts before isDoneClean is set and after
 * isEnd.
 */
#include "levels/catalogue/tilt/Level_ClearGlasses.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TweenExt.h"
#include "levels/framework/DragUI.h"

namespace {
DragUI* DragOf(tv::Image* img) { return img ? img->gameObject()->GetComponent<DragUI>() : nullptr; }
}  // namespace

void Level_ClearGlasses::OnFrame() {
  BaseLevel::OnFrame();
  if (isDoneClean || !cleanObj) return;
  tv::Transform* t = cleanObj->transform();
  if (!isMoving) {
    if (!box || (t->position() - box->position()).Length() <= kOutOfBox) return;
    // Out of the case: the finger lets go of it and it settles on its own.
    isMoving = true;
    // The drag and any tween already on the cloth are stopped first, so that nothing else moves it
    // while it settles.
    if (DragUI* d = DragOf(cleanObj.get())) d->SetActiveDragNew(false);
    tv::Tweens::Kill(t);
  }
  // Made again every frame until the cloth has settled: the running moves carry on.
  tv::Tweens::Scale(t, 1.f, kSettleSeconds);
  // Without posEnd the target is where the cloth already is, so it changes only its scale.
  tv::Vec3 end = posEnd ? posEnd->localPosition() : t->localPosition();
  tv::Tweens::LocalMove(t, end, kSettleSeconds)->OnComplete([this] {
    if (!Leaving()) StartCleaning();
  });
}

void Level_ClearGlasses::StartCleaning() {
  isMoving = false;
  // This also makes OnFrame return early, so no further settling moves are created.
  isDoneClean = true;
  if (DragUI* d = DragOf(cleanObj.get())) d->SetActiveDragNew(true);
  if (cleanObj)
    if (auto* c = cleanObj->gameObject()->GetComponent<tv::Collider2D>()) c->SetEnabled(true);
}

void Level_ClearGlasses::CheckAnswer() {
  if (!isDoneClean || isEnd || amountClean >= kWipes) return;
  ++amountClean;
  // With kWipes at 3, the first and second contacts stop here and the third goes on to the ending.
  if (amountClean < kWipes) return;
  isEnd = true;
  if (DragUI* d = DragOf(cleanObj.get())) d->SetActiveDragNew(false);
  if (shadow) tv::DoFade(shadow.get(), 0, kFadeSeconds);
  // The win waits for the smudges alone; the fog fades beside them and has no callback.
  if (glass)
    tv::DoFade(glass.get(), 0, kFadeSeconds)->OnComplete([this] {
      if (!Leaving()) RightAnswer();
    });
  else
    RightAnswer();
}

void ClearGlasses_Clean::OnTriggerEnter2D(tv::Collider2D* other) {
  Level_ClearGlasses* level = levelCurrent.get();
  // Contacts with colliders that lack the tag are not wipes. Entering is what counts, so resting
  // on a lens adds nothing.
  if (!level || !other || !other->gameObject()->CompareTag("Finish")) return;
  level->CheckAnswer();
}

TOLVARY_COMPONENT(Level_ClearGlasses, BaseLevel, TV_FIELDS(cleanObj, box, glass, posEnd, shadow));
TOLVARY_COMPONENT(ClearGlasses_Clean, void, TV_FIELDS(levelCurrent));
