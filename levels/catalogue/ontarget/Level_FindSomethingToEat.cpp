/*
 * Counts a click on any of the four pictures as wrong, and wins when CheckAnswer finds the pasta
 * inside the plate's rect.
 */
#include "levels/catalogue/ontarget/Level_FindSomethingToEat.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"

void Level_FindSomethingToEat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* button : {Pasta.get(), Plate.get(), Clock.get(), Brush.get()})
    if (button) button->onClick.AddListener([this] { WrongAnswer(); });
}

void Level_FindSomethingToEat::CheckAnswer() {
  if (!Pasta || !Plate || IsSolved()) return;
  tv::Transform* pasta = Pasta->transform();
  tv::Transform* plate = Plate->transform();
  const tv::Vec3 p = pasta->localPosition(), c = plate->localPosition();
  const tv::Vec2 half = plate->size() * 0.5f;
  // Both positions are local, so the two must share a parent. A plate at x 100 and 60 wide accepts
  // 70 to 130, edges excluded.
  if (!(p.x > c.x - half.x && p.x < c.x + half.x && p.y > c.y - half.y && p.y < c.y + half.y)) return;
  pasta->SetLocalPosition(c);
  // Served: the pasta stays on the plate.
  if (auto* drag = pasta->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_FindSomethingToEat, BaseLevel, TV_FIELDS(Pasta, Plate, Clock, Brush) TV_METHODS(CheckAnswer));
