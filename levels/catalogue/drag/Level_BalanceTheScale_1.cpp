/*
 * Sorts weights into two pans by position, keeps the pictures in step with the beam, and judges
 * the sums after a drop. The load lists serve the layout only; CheckAnswer goes by each weight's
 * position instead. Hang runs every frame, so pans, strings and loads follow the beam while its
 * tilt is still animating. Subclasses change the outcome through Judge alone.
 */
#include "levels/catalogue/drag/Level_BalanceTheScale_1.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/DragUI.h"

// Takes the position as the rectangle's middle. A null transform gives a zero-sized area, and
// since Inside compares strictly, no point lies in it.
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
  // Measured once: the areas that decide which pan a weight is in stay put while the pan pictures
  // move.
  pan1_ = AreaOf(theBox1.get());
  pan2_ = AreaOf(theBox2.get());
  load1_.clear();
  load2_.clear();
  for (auto& w : arrTransform) {
    if (!w) continue;
    tv::Transform* t = w->transform();
    if (InPan1(t->localPosition())) load1_.emplace_back(t);
    else if (InPan2(t->localPosition())) load2_.emplace_back(t);
  }
  BaseLevel::OnFirstFrame();
  Hang();
}

void Level_BalanceTheScale_1::OnFrame() {
  BaseLevel::OnFrame();
  Hang();
}

tv::Vec3 Level_BalanceTheScale_1::HangPoint(int side) const {
  tv::Transform* parent = theBox1 ? theBox1->parent() : nullptr;
  if (!Can || !parent) return {};
  // From the beam's space to the world and back into the pans' parent space, so the point swings
  // with the beam's rotation.
  return parent->InverseTransformPoint(Can->TransformPoint({side * kHangAlong, 0, 0}));
}

void Level_BalanceTheScale_1::Hang() {
  if (!Can || !theBox1) return;
  int s = 0;
  for (int side : {-1, 1}) {
    const tv::Vec3 hang = HangPoint(side);
    const tv::Vec3 middle{hang.x, hang.y - kHangBelow, 0};
    if (tv::Transform* pan = (side < 0 ? panLeft : panRight).get())
      pan->SetLocalPosition({middle.x, middle.y, pan->localPosition().z});
    for (float rim : {-kRimHalf, kRimHalf}) {
      if (s < static_cast<int>(strings.size()))
        drag::Stretch(strings[s].get(), hang, {middle.x + rim, middle.y + kRimUp, 0});
      // Counts on past a missing string, so slots 0 and 1 stay with the left pan and 2 and 3 with
      // the right.
      ++s;
    }
    Lay(side < 0 ? load1_ : load2_, middle);
  }
}

void Level_BalanceTheScale_1::Lay(std::vector<tv::Ref<tv::Transform>>& load, tv::Vec3 panMiddle) {
  // Dead references go first, because the gaps are counted from the list's size.
  load.erase(std::remove_if(load.begin(), load.end(), [](const tv::Ref<tv::Transform>& t) { return !t; }), load.end());
  if (load.empty()) return;
  float total = kGap * static_cast<float>(load.size() - 1);
  for (auto& t : load) total += t->size().x;
  // Two weights 150 wide with a gap of 8 need 308, but the rim is 276 wide: fit is about 0.9 and
  // the row starts at the rim's left end. A narrower row keeps its full size and is centred.
  const float fit = std::min(1.f, 2 * kRimHalf / total);
  float x = panMiddle.x - total * fit / 2;
  for (auto& t : load) {
    const tv::Vec2 size = t->size() * fit;
    t->SetLocalScale({fit, fit, 1});
    t->SetLocalPosition({x + size.x / 2, panMiddle.y + kSitUp + size.y / 2, t->localPosition().z});
    x += size.x + kGap * fit;
  }
}

void Level_BalanceTheScale_1::TakeOff(tv::Transform* t) {
  for (auto* load : {&load1_, &load2_})
    load->erase(std::remove_if(load->begin(), load->end(), [t](const tv::Ref<tv::Transform>& r) { return r.get() == t; }),
                load->end());
}

void Level_BalanceTheScale_1::BeginDrag(tv::Transform* tran) {
  dragging_.Reset(tran);
  if (!tran) return;
  TakeOff(tran);
  // Undoes the shrinking Lay may have applied on a full pan.
  tran->SetLocalScale({1, 1, 1});
}

void Level_BalanceTheScale_1::EndDrag(tv::Transform* tran) {
  if (tran) {
    // Taking it off again before adding keeps a weight from being listed twice.
    TakeOff(tran);
    DragUI::KeepInside(tran, playArea.get());  // before it is judged
    tv::Vec3 p = tran->localPosition();
    if (InPan1(p) && theBox1) load1_.emplace_back(tran);
    else if (InPan2(p) && theBox2) load2_.emplace_back(tran);
    // Lays the weight in its place first, so CheckAnswer reads the settled position.
    Hang();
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
    // Sums of 5 and 3 turn the beam to +5 degrees, 3 and 3 to -5.
    Tilt(sum1 > sum2 ? kTiltDegrees : -kTiltDegrees);
  } else {
    Tilt(0);
    RightAnswer();
  }
}

void Level_BalanceTheScale_1::Tilt(float degrees) {
  if (!Can) return;
  // Stops a tilt still running, so two rotations don't pull at the beam together.
  tv::Tweens::Kill(Can.get());
  tv::Tweens::RotateZ(Can.get(), degrees, kTiltSeconds)->SetEase(tv::Ease::OutBack);
}

TOLVARY_COMPONENT(Level_BalanceTheScale_1, BaseLevel,
    TV_FIELDS(theBox1, theBox2, Can, arrTransform, panLeft, panRight, strings)
    TV_METHODS(BeginDrag, EndDrag, CheckAnswer));
