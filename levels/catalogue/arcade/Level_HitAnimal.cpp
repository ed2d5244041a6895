/*
 * Pops a dog up from one hole after another while the player drags holes together. OnFrame runs
 * the timer and Appear takes the next hole from m_grounds; DraGround merges two holes and has
 * RebuildOrder make that list anew. CheckAnswer reads the same list, so it must follow each merge:
 * more than one hole left is a wrong answer.
 */
#include "levels/catalogue/arcade/Level_HitAnimal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/arcade/ArcadeCommon.h"
#include "levels/framework/Helper.h"

void Level_HitAnimal_Ground::Start() {
  if (!canvasGroup) canvasGroup = gameObject()->GetComponent<tv::CanvasGroup>();
  // The resting size, which the pulse after a merge starts from and returns to.
  startScale = transform()->localScale().x;
}

// The timer starts at its limit, so the dog comes up on the first OnFrame instead of after a full
// wait.
void Level_HitAnimal::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *timer_ = kAppearEvery;
  *isCanAppear_ = true;
  *m_grounds = grounds;
  Helper::DisruptiveList(*m_grounds);
  *cursor_ = 0;
}

void Level_HitAnimal::OnFrame() {
  BaseLevel::OnFrame();
  if (*isEnd_ || !*isCanAppear_) return;
  *timer_ += tv::Time::deltaTime;
  if (*timer_ >= kAppearEvery) Appear();
}

void Level_HitAnimal::Appear() {
  tv::Button* dog = dogBtn.get();
  if (!dog || m_grounds->empty()) return;
  // With three holes the cursor goes 0, 1, 2; at 3 it starts again from 0.
  if (*cursor_ >= static_cast<int>(m_grounds->size())) {
    *cursor_ = 0;
    Helper::DisruptiveList(*m_grounds);
  }
  Level_HitAnimal_Ground* hole = (*m_grounds)[*cursor_].get();
  ++*cursor_;
  // The cursor has already moved on and the timer is still full, so an unusable hole is passed
  // over and the next frame tries the following one.
  if (!hole || !hole->contentDog) return;
  *isCanAppear_ = false;
  tv::Transform* t = dog->transform();
  t->SetParent(hole->contentDog.get(), false);
  // Starts out of sight at the hole's own x; y 0 is fully up.
  t->SetAnchoredPosition({hole->contentDog->anchoredPosition().x, kHidden});
  tv::Ref<Level_HitAnimal> self(this);
  tv::Ref<tv::Transform> dt(t);
  // The callback holds Refs, not raw pointers, because the level or the dog may be gone when the
  // rise ends. The wait for the next hole starts once the dog is up, as it begins to sink.
  tv::Tweens::AnchorPosY(t, 0, kPopSeconds)->OnComplete([self, dt] {
    Level_HitAnimal* l = self.get();
    tv::Transform* d = dt.get();
    if (!l || !d) return;
    tv::Tweens::AnchorPosY(d, kHidden, kPopSeconds);
    *l->timer_ = 0;
    *l->isCanAppear_ = true;
  });
}

void Level_HitAnimal::DraGround(int index) {
  if (*isEnd_ || index < 0 || index >= static_cast<int>(grounds.size())) return;
  Level_HitAnimal_Ground* me = grounds[index].get();
  if (!me || !me->Open()) return;
  for (int j = 0; j < static_cast<int>(grounds.size()); ++j) {
    Level_HitAnimal_Ground* other = grounds[j].get();
    if (j == index || !other || !other->Open()) continue;
    // The first open hole in list order within kMerge is taken, even if another is nearer.
    if (arcade::Distance2D(me->transform(), other->transform()) > kMerge) continue;
    // The dragged hole gives way: it can't be dragged again, moves onto the other and turns
    // invisible and untouchable. The other one stays in play.
    if (DragUI* d = me->dragUI.get()) d->isCanActive = false;
    me->transform()->SetPosition(other->transform()->position());
    me->canvasGroup->alpha = 0;
    me->canvasGroup->interactable = false;
    me->canvasGroup->blocksRaycasts = false;
    tv::Transform* ot = other->transform();
    const float s = other->startScale;
    // A pulse cut off midway would leave an odd size, so the scale is put back before the new
    // pulse.
    tv::Tweens::Kill(ot);
    ot->SetLocalScale({s, s, 1});
    tv::Tweens::Sequence(ot)
        .Append(tv::Tweens::Scale(ot, tv::Vec3{s * kPulseScale, s * kPulseScale, 1}, kPulseSeconds))
        .Append(tv::Tweens::Scale(ot, tv::Vec3{s, s, 1}, kPulseSeconds));
    RebuildOrder();
    return;
  }
}

void Level_HitAnimal::RebuildOrder() {
  m_grounds->clear();
  // Starts from the full list each time and keeps only holes that still report Open(), in place of
  // removing the merged one by index.
  for (auto& g : grounds)
    if (g && g->Open()) m_grounds->push_back(g);
  Helper::DisruptiveList(*m_grounds);
  *cursor_ = 0;
}

void Level_HitAnimal::CheckAnswer() {
  if (*isEnd_) return;
  if (m_grounds->size() > 1) {
    WrongAnswer();
    return;
  }
  RightAnswer();
  if (tv::Button* d = dogBtn.get()) {
    // Stops the dog's rise or sinking and holds it fully up, so the changed picture can be seen.
    tv::Tweens::Kill(d->transform());
    tv::Vec2 p = d->transform()->anchoredPosition();
    d->transform()->SetAnchoredPosition({p.x, 0});
  }
  if (tv::Image* i = iconDog.get()) i->sprite = dogDieSpr;
  *isEnd_ = true;
}

TOLVARY_COMPONENT(Level_HitAnimal_Ground, void, TV_FIELDS(contentDog, dragUI, canvasGroup, startScale));
TOLVARY_COMPONENT(Level_HitAnimal, BaseLevel, TV_FIELDS(grounds, dogBtn, iconDog, dogDieSpr) TV_METHODS(DraGround, CheckAnswer));
