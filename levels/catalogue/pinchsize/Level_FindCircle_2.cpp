/*
 * The level passes two gates in order: the size watch sets isDone_ once, then OnFrame waits for
 * the ring to lie near the centre. The snap is a tween, and the win comes only when it ends.
 */
#include "levels/catalogue/pinchsize/Level_FindCircle_2.h"

#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinchsize/PinchsizeCommon.h"

void Level_FindCircle_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // The fitting sizes are those of the gap, whatever the template says.
  maxCanoScale = kMaxScale;
  minCanoScale = kMinScale;
  if (!objScale) return;
  const float hi = maxCanoScale, lo = minCanoScale;
  pinchsize::WatchSize(this, objScale.get(), [hi, lo](const tv::Vec3& s) { return s.x <= hi && s.x >= lo; },
                       [this] { isDone_ = true; });
}

void Level_FindCircle_2::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone_ || isEnd_ || !objScale || !center) return;
  const tv::Vec3 a = objScale->position(), b = center->position();
  // The reach is a square, not a circle: 0.2 off on both axes passes, 0.3 off on one does not.
  if (std::fabs(a.x - b.x) > kReach || std::fabs(a.y - b.y) > kReach) return;
  // Set before the tween starts, so later frames can't start another or win twice.
  isEnd_ = true;
  if (dragScale) dragScale->SetActiveDrag(false);
  if (zoomObject) {
    zoomObject->transform()->SetLocalScale({kFitScale, kFitScale, kFitScale});
    zoomObject->SetEnabled(false);
  }
  tv::Tweens::Move(objScale.get(), b, kMoveTime).SetLink(gameObject()).OnComplete([this] { RightAnswer(); });
}

void Level_FindCircle_2::OnDisable() { tv::Routines::StopAll(this); }

TOLVARY_COMPONENT(Level_FindCircle_2, BaseLevel,
    TV_FIELDS(objScale, zoomObject, dragScale, center, maxCanoScale, minCanoScale));
