/*
 * CheckAnswer compares the sun's lower edge with a height between the play area's markers. Once
 * the edge is below it, the owl wakes, the dark theme shows, dragging stops and the sun sinks to
 * the bottom marker before RightAnswer.
 */
#include "levels/catalogue/whichdrag/Level_WakeOwl.h"

#include "core/GameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Level_WakeOwl::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (theSun) sunRect_ = theSun->transform();
  if (theOwl) theOwl->sprite = theOwlSleep;
  if (themeDark) themeDark->SetActive(false);
  isEnd = false;
}

void Level_WakeOwl::CheckAnswer() {
  if (isEnd || !sunRect_) return;
  const PlayAreaMarkers area = GameHooks::Get().playArea();
  if (!area.top || !area.bottom) return;
  // The bounds and the sun are compared in the sun's parent's space.
  tv::Transform* space = sunRect_->parent();
  auto localY = [&](tv::Transform* t) {
    return space ? space->InverseTransformPoint(t->position()).y : t->position().y;
  };
  const float top = localY(area.top);
  const float bottom = localY(area.bottom);
  // This is the lower edge only if the sun's pivot is at its middle and its scale is 1.
  const float bottomEdge = sunRect_->localPosition().y - sunRect_->size().y / 2;
  // kNightFrom is a fraction of the way down: with top 500 and bottom -500, a fraction of 0.5
  // would put the limit at 0.
  if (bottomEdge >= top + (bottom - top) * kNightFrom) return;
  if (theOwl) theOwl->sprite = theOwlNotSleep;
  if (themeDark) themeDark->SetActive(true);
  isEnd = true;
  if (dragOwl) dragOwl->SetActiveDrag(false);
  if (DragUI* d = sunRect_->gameObject()->GetComponent<DragUI>()) d->SetActiveDrag(false);
  // Tweens still running on the sun would compete with the sinking move.
  tv::Tweens::Kill(sunRect_.get());
  tv::Tweens::LocalMoveY(sunRect_.get(), bottom, kSetSeconds)->OnComplete([this] { RightAnswer(); });
}

TOLVARY_COMPONENT(Level_WakeOwl, BaseLevel,
    TV_FIELDS(theSun, theOwl, theOwlSleep, theOwlNotSleep, themeDark, dragOwl, isEnd)
    TV_METHODS(CheckAnswer));
