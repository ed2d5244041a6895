/*
 * Tells a rub from a tap on the same item. OnFrame casts a ray from the press point to the finger
 * and, when it hits the cream, lets Rubbed add time; enough of it removes the ice and sets
 * isIceOver, which CheckAnswer needs before the stick counts. The ice button's click reads
 * rubbing_, and isChoiceObj halts rubbing while a wrong item is dragged.
 */
#include "levels/catalogue/staged/Level_SomethingYouCantEat.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace {
tv::Vec3 FingerWorld() {
  tv::Vec3 p = tv::Camera::ScreenToWorldPoint(tv::Input::mousePosition);
  p.z = 0;
  return p;
}
}  // namespace

void Level_SomethingYouCantEat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto* b : {theChocolate.get(), theApple.get(), theBread.get()})
    if (b) b->onClick.AddListener([this] { WrongAnswer(); });
  // Letting go of the ice cream after rubbing it is no tap on it.
  if (theIce) theIce->onClick.AddListener([this] { if (!rubbing_) WrongAnswer(); });
  if (woodIce) woodIce->onClick.AddListener([this] { CheckAnswer(); });
  if (theIce) iceImage_ = theIce->GetComponent<tv::Image>();
}

void Level_SomethingYouCantEat::OnFrame() {
  BaseLevel::OnFrame();
  if (isChoiceObj) return;
  if (tv::Input::GetMouseButtonDown(0)) {
    pressPoint_ = lastPoint_ = FingerWorld();
    // Cleared at the press and not at the release, because the ice button's click comes with the
    // release and must still see it.
    rubbing_ = false;
    return;
  }
  if (!tv::Input::GetMouseButton(0)) return;
  const tv::Vec3 cur = FingerWorld();
  // A short move leaves lastPoint_ alone, so slow rubbing adds up: three moves of 0.04 in one
  // direction make 0.12 and pass.
  if (tv::Vec3::Distance(cur, lastPoint_) <= kStep) return;
  const tv::Vec3 d = cur - pressPoint_;
  const float length = tv::Vec2{d.x, d.y}.Length();
  lastPoint_ = cur;
  rubbing_ = true;
  // With the finger back at the press point there is no direction, and the division below would be
  // by zero.
  if (length <= 0) return;
  tv::RaycastHit2D hit = tv::Physics2D::Raycast(pressPoint_.xy(), tv::Vec2{d.x, d.y} / length, length);
  if (hit.collider && hit.collider->gameObject()->name() == kCreamName && !isDone) Rubbed();
}

void Level_SomethingYouCantEat::Rubbed() {
  // Only frames that get past the distance test and hit the cream add time; at 0.02 seconds a
  // frame, a step takes about ten of them.
  timer += tv::Time::deltaTime;
  if (timer < kRubPerStep) return;
  ++steps;
  if (steps < kSteps) {
    if (iceImage_) {
      tv::Color c = iceImage_->color;
      // From an alpha of 1, the first three steps leave 0.75, 0.5 and 0.25; the fourth hides the
      // ice altogether.
      c.a = std::max(0.f, c.a - kFadePerStep);
      iceImage_->color = c;
    }
    timer = 0;
    return;
  }
  if (theIce) theIce->gameObject()->SetActive(false);
  isIceOver = true;
  isDone = true;
}

void Level_SomethingYouCantEat::CheckAnswer() {
  if (isIceOver) RightAnswer();
}

void Level_SomethingYouCantEat::BeginDragWrong(tv::Transform* tran) {
  isChoiceObj = true;
  BaseLevel::BeginDragWrong(tran);
}

void Level_SomethingYouCantEat::EndDragWrong(tv::Transform* tran) {
  isChoiceObj = false;
  BaseLevel::EndDragWrong(tran);
}

TOLVARY_COMPONENT(Level_SomethingYouCantEat, BaseLevel,
                  TV_FIELDS(theChocolate, theApple, theBread, theIce, woodIce)
                  TV_METHODS(CheckAnswer, BeginDragWrong, EndDragWrong));
