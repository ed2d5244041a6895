#include "levels/catalogue/drag/Level_BalanceTheScale_1.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

Level_BalanceTheScale_1::Area Level_BalanceTheScale_1::AreaOf(const tv::Transform* t) {
  Area a;
  if (!t) return a;
  tv::Vec3 c = t->localPosition();
  tv::Vec2 s = t->size();
  a.x0 = c.x - s.x / 2;
  a.x1 = c.x + s.x / 2;
  a.y0 = c.y - s.y / 2;
  a.y1 = c.y + s.y / 2;
  return a;
}

void Level_BalanceTheScale_1::OnFirstFrame() {
  pan1_ = AreaOf(theBox1.get());
  pan2_ = AreaOf(theBox2.get());
  BaseLevel::OnFirstFrame();
}

void Level_BalanceTheScale_1::BeginDrag(tv::Transform* tran) { dragging_.Reset(tran); }

void Level_BalanceTheScale_1::EndDrag(tv::Transform* tran) {
  if (tran) {
    tv::Vec3 p = tran->localPosition();
    if (InPan1(p) && theBox1) tran->SetLocalPosition(theBox1->localPosition());
    else if (InPan2(p) && theBox2) tran->SetLocalPosition(theBox2->localPosition());
  }
  dragging_.Reset();
  CheckAnswer();
}

void Level_BalanceTheScale_1::CheckAnswer() {
  float sum1 = 0, sum2 = 0;
  bool any = false;
  for (auto& w : arrTransform) {
    if (!w) continue;
    tv::Vec3 p = w->rectTransform()->localPosition();
    if (InPan1(p)) { sum1 += w->Weight(); any = true; }
    else if (InPan2(p)) { sum2 += w->Weight(); any = true; }
  }
  Judge(any, sum1, sum2);
}

void Level_BalanceTheScale_1::Judge(bool anyInPan, float sum1, float sum2) {
  if (anyInPan) {
    Tilt(sum1 > sum2 ? kTiltDegrees : -kTiltDegrees);
  } else {
    Tilt(0);
    RightAnswer();
  }
}

void Level_BalanceTheScale_1::Tilt(float degrees) {
  if (!Can) return;
  tv::Tweens::Kill(Can.get());
  tv::Tweens::RotateZ(Can.get(), degrees, kTiltSeconds)->SetEase(tv::Ease::OutBack);
}

TOLVARY_COMPONENT(Level_BalanceTheScale_1, BaseLevel,
    TV_FIELDS(theBox1, theBox2, Can, arrTransform)
    TV_METHODS(BeginDrag, EndDrag, CheckAnswer));
