// "Make a rectangle": the five shape buttons are decoys. The way is to push the square partly
// off the play area, so that only a rectangle of it is left in view.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_CreateRectangle : public BaseLevel {
 public:
  // The play area's edges in canvas units from the centre, used when the home scene's
  // markers are not there (a level played on its own).
  static constexpr float kDefaultLeft = -540, kDefaultRight = 540, kDefaultTop = 560, kDefaultBottom = -960;

  tv::Ref<tv::Button> theSquare, theTriangle, theCircle, theStar, theCapsual;

  void OnFirstFrame() override;
  // The square's end of drag: solved once it reaches past an edge of the play area.
  void ChechAnswer();

 private:
  struct Edges { float left, right, top, bottom; };
  Edges PlayArea() const;  // in the square's parent space
  tv::RuntimeOnly<tv::Vec2> squareSize;
};
