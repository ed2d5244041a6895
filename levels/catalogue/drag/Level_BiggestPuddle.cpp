/*
 * A trigger contact on the dragged puddle leads to Merge, which hides the smaller one, grows the
 * other and then counts what is still active. One puddle left solves the level and, after a delay,
 * spreads out. The level's currentChoice ties the parts together: it tells each puddle whether it
 * is the one being dragged.
 */
#include "levels/catalogue/drag/Level_BiggestPuddle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/Collider2D.h"
#include "levels/framework/DragUI.h"

void Level_BiggestPuddle::CheckAnswer() {
  if (IsSolved()) return;
  int shown = 0;
  tv::Transform* last = nullptr;
  for (auto& w : theWaters)
    if (w && w->gameObject()->activeSelf()) {
      ++shown;
      last = w.get();
    }
  if (shown > 1) return;
  if (last) {
    if (auto* d = last->gameObject()->GetComponent<DragUI>()) d->SetActiveDrag(false);
    tv::Ref<tv::Transform> big(last);
    // Waits as long as Grow's animation takes, since the Kill below would cut it short. The puddle
    // is held by reference and checked again, as it may be gone by then.
    tv::Timers::After(this, kGrowSeconds, [this, big] {
      tv::Transform* t = big.get();
      if (!t || Leaving()) return;
      tv::Tweens::Kill(t);
      const tv::Vec3 s = t->localScale();
      if (posBig) tv::Tweens::Move(t, posBig->position(), kSpreadSeconds);
      tv::Tweens::Scale(t, tv::Vec3{s.x + kSpreadBy, s.y + kSpreadBy, s.z}, kSpreadSeconds)->SetEase(tv::Ease::OutBack);
    });
  }
  RightAnswer();
}

void Level_BiggestPuddle::Grow(tv::Transform* t) {
  if (!t) return;
  // Stopped before the scale is read: a merge during growth adds to the size reached so far.
  tv::Tweens::Kill(t);
  tv::Vec3 s = t->localScale();
  tv::Tweens::Scale(t, tv::Vec3{s.x + kGrowBy, s.y + kGrowBy, s.z + kGrowBy}, kGrowSeconds)->SetEase(tv::Ease::InBack);
}

void Level_BiggestPuddle::Merge(tv::Transform* keep, tv::Transform* gone) {
  if (!keep || !gone) return;
  tv::Tweens::Kill(gone);
  // Must come before CheckAnswer, which counts active puddles.
  gone->gameObject()->SetActive(false);
  Grow(keep);
  CheckAnswer();
}

void Level_BiggestPuddle_CollisionWater::OnTriggerEnter2D(tv::Collider2D* other) {
  Level_BiggestPuddle* level = controller.get();
  // Only the dragged puddle reports, so one contact isn't handled from both sides.
  if (!level || !other || currentChoice != level->currentChoice) return;
  tv::GameObject* otherGo = other->gameObject();
  if (!otherGo || !otherGo->activeInHierarchy() || !gameObject()->activeInHierarchy()) return;
  if (!otherGo->GetComponent<Level_BiggestPuddle_CollisionWater>()) return;  // only puddles flow together
  tv::Transform* self = transform();
  tv::Transform* them = otherGo->transform();
  // On equal size the dragged puddle is the one that stays.
  if (self->localScale().x >= them->localScale().x) level->Merge(self, them);
  else level->Merge(them, self);
}

TOLVARY_COMPONENT(Level_BiggestPuddle, BaseLevel,
    TV_FIELDS(theWaters, posBig)
    TV_METHODS(BeginDrag, EndDrag, WaterUnify));

TOLVARY_COMPONENT(Level_BiggestPuddle_CollisionWater, void, TV_FIELDS(controller, currentChoice));
