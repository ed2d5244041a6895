/*
 * Tracks three lamps that can be lit by their switches or dragged out of the play area. While all
 * three count, lighting two is not enough and lighting the third resets the level; taking one away
 * lowers totalLight to 2, and then two lit lamps solve it. Removal and lighting may come in either
 * order, as OnClickSwitch and OnEndDrag each test for the win.
 */
#include "levels/catalogue/staged/Level_TurnOnAllLamps.h"

#include "core/GameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"

void Level_TurnOnAllLamps::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (int n = 1; n <= 3; ++n)
    if (tv::Button* b = Switch(n)) b->onClick.AddListener([this, n] { if (!Lit(n)) OnClickSwitch(n); });
  totalLight = 3;
}

tv::Image* Level_TurnOnAllLamps::Lamp(int n) const {
  return n == 1 ? imgLight_1.get() : n == 2 ? imgLight_2.get() : n == 3 ? imgLight_3.get() : nullptr;
}

tv::Button* Level_TurnOnAllLamps::Switch(int n) const {
  return n == 1 ? theSwitch_1.get() : n == 2 ? theSwitch_2.get() : n == 3 ? theSwitch_3.get() : nullptr;
}

void Level_TurnOnAllLamps::OnClickSwitch(int n) {
  tv::Image* lamp = Lamp(n);
  // A number outside 1 to 3 gives a null lamp, which keeps the index below within 0 to 2. A
  // removed lamp is inactive, so its switch does nothing.
  if (!lamp || !lamp->gameObject()->activeSelf() || Lit(n)) return;
  lit_[n - 1] = true;
  if (sprLight.size() > 1) lamp->sprite = sprLight[1];
  if (tv::Button* b = Switch(n))
    if (auto* img = b->GetComponent<tv::Image>(); img && sprSwitch.size() > 1) img->sprite = sprSwitch[1];
  if (DragUI* d = lamp->GetComponent<DragUI>()) d->SetActiveDragNew(false);
  ++countLight;
  // With three lamps the second press passes both tests by and the third resets; with one removed,
  // the second press solves the level.
  if (countLight > 2) {
    ResetLevel();  // the fuse blows: the room starts over, no wrong answer
  } else if (countLight == totalLight) {
    RightAnswer();
  }
}

void Level_TurnOnAllLamps::OnEndDrag(tv::Transform* tran) {
  const PlayAreaMarkers area = GameHooks::Get().playArea();
  if (!tran || IsSolved()) return;
  bool inside = true;
  // Unless all four markers are set, inside stays true and no lamp can be removed.
  if (area.left && area.right && area.top && area.bottom) {
    const tv::Vec3 p = tran->localPosition();
    const tv::Vec2 half = tran->size() * 0.5f;
    // The whole lamp has to lie between the markers: with the right one at 300, a lamp 80 wide at
    // x 270 reaches 310 and counts as outside. Local positions are compared, so lamps and markers
    // need the same coordinate frame.
    inside = p.x - half.x > area.left->localPosition().x && p.x + half.x < area.right->localPosition().x &&
             p.y + half.y < area.top->localPosition().y && p.y - half.y > area.bottom->localPosition().y;
  }
  if (!inside) {
    tran->gameObject()->SetActive(false);
    totalLight = 2;
    // The other two may have been lit before the removal, and then no further press would come to
    // solve the level.
    if (countLight == 2) RightAnswer();
  }
  // Comes after totalLight is lowered, because the rule reads it to lock the lamps that remain.
  ApplyDragRule();
}

// With one lamp gone nothing moves any more; with three, the lamps still off can be moved
// (a lit lamp stays where it is, so a removed lamp is always one that was off).
void Level_TurnOnAllLamps::ApplyDragRule() {
  for (int n = 1; n <= 3; ++n) {
    tv::Image* lamp = Lamp(n);
    DragUI* d = lamp ? lamp->GetComponent<DragUI>() : nullptr;
    if (!d) continue;
    d->SetActiveDragNew(totalLight == 3 && !Lit(n));
  }
}

TOLVARY_COMPONENT(Level_TurnOnAllLamps, BaseLevel,
                  TV_FIELDS(theSwitch_1, theSwitch_2, theSwitch_3, imgLight_1, imgLight_2, imgLight_3, sprLight,
                            sprSwitch)
                  TV_METHODS(OnClickSwitch, OnEndDrag));
