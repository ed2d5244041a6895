/*
 * Turns rubbing with the held eraser into wear on the health bar. OnDragEraser starts the rubbing,
 * OnFrame counts a rub when the pointer has moved far enough and the bar lies on its line, and Rub
 * adds up the time until the monster falls. Once isDone_ is set, further rubs and the release of
 * the eraser no longer count.
 */
#include "levels/catalogue/arcade/Level_KillMonster_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "levels/catalogue/arcade/ArcadeCommon.h"
#include "levels/framework/Helper.h"

void Level_KillMonster_2::OnDragEraser(bool held) {
  *isChoiceEraser_ = held;
  // A drag begins a few frames after the finger went down, so the press itself was not seen
  // while the eraser was held: the rubbing starts where the drag starts.
  if (held) *posDownMouse_ = *lastRub_ = arcade::PointerWorld();
}

void Level_KillMonster_2::OnFrame() {
  BaseLevel::OnFrame();
  if (!*isChoiceEraser_) return;
  if (tv::Input::GetMouseButtonDown(0)) *posDownMouse_ = *lastRub_ = arcade::PointerWorld();
  if (!tv::Input::GetMouseButton(0)) return;
  const tv::Vec3 at = arcade::PointerWorld();
  if (arcade::Distance2D(at, *lastRub_) <= kRubStep) return;
  tv::Vec3 d = at - *posDownMouse_;
  d.z = 0;
  *lastRub_ = at;
  // The ray runs from where the drag began, not from the last rub, so the bar counts when it is
  // the collider hit between that point and the pointer.
  tv::RaycastHit2D hit = tv::Physics2D::Raycast({posDownMouse_->x, posDownMouse_->y}, {d.x, d.y}, d.Length());
  if (hit && hit.collider->gameObject() && hit.collider->gameObject()->name() == "HP") Rub();
}

// Each counted rub adds one frame's time, so a still pointer wears nothing away. At 0.05 s a frame
// a step takes about four rubs.
void Level_KillMonster_2::Rub() {
  if (*isDone_) return;
  *timer_ += tv::Time::deltaTime;
  if (*timer_ < kClearSeconds) return;
  ++*currentClear_;
  tv::Image* bar = HP_Img.get();
  if (*currentClear_ < kClears) {
    // An opaque bar fades to 0.8, 0.6, 0.4 and 0.2 in the first four steps; the fifth hides it.
    if (bar) bar->color = tv::Color(1, 1, 1, bar->color.a - 0.2f);
    *timer_ = 0;
    return;
  }
  if (bar) bar->gameObject()->SetActive(false);
  if (tv::Image* m = monster.get()) m->sprite = monsterDieSpr;
  *isDone_ = true;
  Helper::StartAction(this, [this] { RightAnswer(); }, kDieDelay);
}

void Level_KillMonster_2::OnEndDrag() {
  // The eraser may be let go during the delay before the win; that must not count as wrong.
  if (*isDone_) return;
  *isChoiceEraser_ = false;
  WrongAnswer();
}

TOLVARY_COMPONENT(Level_KillMonster_2, BaseLevel, TV_FIELDS(HP_Img, monster, monsterDieSpr) TV_METHODS(OnDragEraser, OnEndDrag));
