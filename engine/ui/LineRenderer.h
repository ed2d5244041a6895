// A line strip through points, drawn with the polyline primitive (mitred joins).
// Points are world positions (useWorldSpace) or positions in the object's local space
// (canvas units on a canvas); `width` is in the same units. The colour runs from
// startColor to endColor along the strip, times the Graphic colour.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphic.h"

namespace tv {

class LineRenderer : public Graphic {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;
  float width = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool loop = false;

  LineRenderer() { raycastTarget = false; }

  int positionCount() const { return static_cast<int>(points.size()); }
  void SetPositionCount(int n) { points.resize(n > 0 ? n : 0); }
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& pts) { points = pts; }
  void SetColor(Color c) { startColor = endColor = c; }

  void Draw(RenderContext& ctx) override;
  bool HitTest(Vec3) const override { return false; }
};

}  // namespace tv
