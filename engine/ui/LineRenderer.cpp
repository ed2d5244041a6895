/*
 * Maps a strip of points to pixels and hands the whole strip to DrawPolyline in one call, its
 * thickness scaled by the same matrix that places the points.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Draw.h"
#include "engine/render/RenderSystem.h"

namespace tv {

void LineRenderer::SetPosition(int index, Vec3 p) {
  // An index outside the strip is ignored, so the strip has to be grown before a new point can be
  // set.
  if (index >= 0 && index < positionCount()) points[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points[index] : Vec3{};
}

void LineRenderer::Draw(RenderContext& ctx) {
  if (points.size() < 2 || width <= 0) return;
  Transform* t = transform();
  Mat4 m = useWorldSpace || !t ? ctx.worldToPixel : ctx.LocalToPixel(t);
  std::vector<Vec2> px;
  px.reserve(points.size());
  for (const Vec3& p : points) {
    Vec3 q = m.MultiplyPoint(p);
    px.push_back({q.x, q.y});
  }
  // Pixels per unit along the line's plane (uniform scale assumed).
  Vec3 ux = m.MultiplyVector({1, 0, 0}), uy = m.MultiplyVector({0, 1, 0});
  // Averages the pixel lengths of the two unit axes: at 2 pixels per unit on both, a width of 3
  // draws 6 pixels thick.
  float ppu = 0.5f * (ux.xy().Length() + uy.xy().Length());
  auto tint = [&](Color c) {
    return ctx.Tint(Color(c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a));
  };
  DrawPolyline(px.data(), static_cast<int>(px.size()), width * ppu, tint(startColor), tint(endColor), loop);
}

}  // namespace tv

TOLVARY_COMPONENT(tv::LineRenderer, tv::Graphic,
    TV_FIELDS(points, useWorldSpace, width, startColor, endColor, loop));
