/*
 * Solves the level when the square reaches past an edge of the play area, and treats a click on
 * any of the five shapes as wrong. Setup stores the square's size; ChechAnswer later combines it
 * with the current position and compares the result with PlayArea, both in the space of the
 * square's parent.
 */
#include "levels/catalogue/tap/Level_CreateRectangle.h"

#include "core/GameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_CreateRectangle::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {theSquare.get(), theTriangle.get(), theCircle.get(), theStar.get(), theCapsual.get()})
    tap::Wire(b, [this] { WrongAnswer(); });
  if (theSquare) *squareSize = theSquare->transform()->size();
}

Level_CreateRectangle::Edges Level_CreateRectangle::PlayArea() const {
  Edges e{kDefaultLeft, kDefaultRight, kDefaultTop, kDefaultBottom};
  tv::Transform* space = theSquare ? theSquare->transform()->parent() : nullptr;
  if (!space) return e;
  // The home scene's markers, brought into the square's space (they may live elsewhere).
  auto local = [space](tv::Transform* marker, float* x, float* y) {
    // A missing marker leaves its default edge in place, so each side falls back separately. Side
    // markers give only x, top and bottom markers only y.
    if (!marker) return;
    tv::Vec3 p = space->InverseTransformPoint(marker->position());
    if (x) *x = p.x;
    if (y) *y = p.y;
  };
  const PlayAreaMarkers area = GameHooks::Get().playArea();
  local(area.left, &e.left, nullptr);
  local(area.right, &e.right, nullptr);
  local(area.top, nullptr, &e.top);
  local(area.bottom, nullptr, &e.bottom);
  return e;
}

void Level_CreateRectangle::ChechAnswer() {
  if (!theSquare) return;
  const tv::Transform* t = theSquare->transform();
  const tv::Vec3 c = t->localPosition();
  const tv::Vec2 half = *squareSize * 0.5f;
  const Edges e = PlayArea();
  // The local position is taken as the square's middle. With the default right edge of 540, a
  // square 200 wide at x = 450 reaches 550 and solves; at 440 it just touches 540 and does not, as
  // the comparisons are strict.
  if (c.x - half.x < e.left || c.x + half.x > e.right || c.y + half.y > e.top || c.y - half.y < e.bottom)
    RightAnswer();
}

TOLVARY_COMPONENT(Level_CreateRectangle, BaseLevel,
    TV_FIELDS(theSquare, theTriangle, theCircle, theStar, theCapsual)
    TV_METHODS(ChechAnswer));
