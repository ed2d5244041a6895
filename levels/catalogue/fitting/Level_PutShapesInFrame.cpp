/*
 * Matches each dropped shape against its own frame only, and solves the level when all three are
 * in. A fitted shape is locked and slides to its frame, while a missed one slides to the position
 * stored on the first frame.
 */
#include "levels/catalogue/fitting/Level_PutShapesInFrame.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/fitting/FittingCommon.h"

void Level_PutShapesInFrame::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  const DragUI* shapes[kShapes] = {daGiac.get(), hinhThang.get(), hinhChuNhat.get()};
  for (int i = 0; i < kShapes; ++i)
    if (shapes[i]) starts_[i] = shapes[i]->transform()->position();
  rightFarme_ = 0;
}

void Level_PutShapesInFrame::OnEndDragObject(int n) {
  // Shape numbers start at 1 and the arrays at 0, so n = 2 uses index 1 throughout.
  if (n < 1 || n > kShapes) return;
  DragUI* shapes[kShapes] = {daGiac.get(), hinhThang.get(), hinhChuNhat.get()};
  tv::Transform* frames[kShapes] = {daGiacFarme.get(), hinhThangFarme.get(), hinhChuNhatFarme.get()};
  const float reach[kShapes] = {distanceDaGiac, distanceHinhThang, distanceHinhChuNhat};
  DragUI* shape = shapes[n - 1];
  tv::Transform* frame = frames[n - 1];
  // A fitted shape is disabled, so a late end drag can't raise the count again.
  if (!shape || !frame || !shape->enabled()) return;
  tv::Transform* t = shape->transform();
  tv::Tweens::Kill(t);
  if (fitting::Dist2D(t, frame) <= reach[n - 1]) {
    shape->SetActiveDrag(false);
    shape->SetEnabled(false);
    tv::Tweens::Move(t, frame->position(), kSlideSeconds);
    // The third fit solves the level at once, without waiting for the half-second slide.
    if (++rightFarme_ == kShapes) RightAnswer();
    return;
  }
  tv::Tweens::Move(t, starts_[n - 1], kSlideSeconds);
}

TOLVARY_COMPONENT(Level_PutShapesInFrame, BaseLevel,
    TV_FIELDS(daGiac, hinhThang, hinhChuNhat, daGiacFarme, hinhThangFarme, hinhChuNhatFarme, distanceDaGiac,
              distanceHinhThang, distanceHinhChuNhat)
    TV_METHODS(OnEndDragObject));
