/*
 * Judges the fish at each drag step: a dip below the line sends it back and counts as wrong, and
 * reaching the place wins. The flag answered serves both as the pause after a mistake and as the
 * lasting mark of the win.
 */
#include "levels/catalogue/ontarget/Level_FeedCat.h"

#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/Helper.h"

void Level_FeedCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  answered = false;
  if (_place) {
    const tv::Vec3 c = _place->localPosition();
    const tv::Vec2 half = _place->size() * 0.5f;
    // Bounds are in the parent's local space, matching the fish's localPosition: centre 100 and
    // width 80 give 60 to 140, edges excluded.
    minX = c.x - half.x;
    maxX = c.x + half.x;
    minY = c.y - half.y;
    maxY = c.y + half.y;
  }
  if (_food) foodStart = _food->position();
}

void Level_FeedCat::OnFoodDrag() {
  if (!_food || !_line) return;
  if (_food->position().y < _line->position().y) {
    // Done before the answered test, so the fish goes back on every dip even when no new mistake
    // is counted.
    _food->SetPosition(foodStart);
    if (answered) return;
    answered = true;
    WrongAnswer();
    Helper::StartAction(this, [this] { answered = false; }, kWrongCooldown);
    return;
  }
  if (answered) return;
  const tv::Vec3 p = _food->localPosition();
  if (!(p.x > minX && p.x < maxX && p.y > minY && p.y < maxY)) return;
  answered = true;
  // The cat eats: the fish stays where it was given and cannot be dragged away again.
  if (auto* drag = _food->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  _food->gameObject()->SetActive(false);
  if (objDone) objDone->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_FeedCat, BaseLevel, TV_FIELDS(_place, _food, _line, objDone) TV_METHODS(OnFoodDrag));
