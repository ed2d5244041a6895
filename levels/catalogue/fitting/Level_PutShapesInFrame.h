// A shape-sorter board: the polygon, the trapezoid and the rectangle each fit one hole. A
// shape let go near its own hole drops in and stays; anywhere else it slides back. The frames'
// colours are the wrong way round: only the outline counts.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_PutShapesInFrame : public BaseLevel {
 public:
  static constexpr int kShapes = 3;
  static constexpr float kSlideSeconds = 0.5f;

  // The shapes, dragged through these components; shape n is 1 polygon, 2 trapezoid, 3 rectangle.
  tv::Ref<DragUI> daGiac, hinhThang, hinhChuNhat;
  tv::Ref<tv::Transform> daGiacFarme, hinhThangFarme, hinhChuNhatFarme;
  // World units from its frame within which a shape drops in (template values).
  float distanceDaGiac = 0, distanceHinhThang = 0, distanceHinhChuNhat = 0;

  void OnFirstFrame() override;
  // Bound to each shape's end drag with its number.
  void OnEndDragObject(int n);

  int rightFarme() const { return rightFarme_; }

 private:
  int rightFarme_ = 0;
  tv::Vec3 starts_[kShapes];
};
