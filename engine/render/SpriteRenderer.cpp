/*
 * Draws a sprite in the world, tells the prefetch which texture that draw will need, and answers
 * hit tests, all three from LocalRect. The request is built with the same rect and border scale as
 * the draw, so that both ask for the same art.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

namespace tv {

void SpriteRenderer::SetNativeSize() {
  if (sprite.empty()) return;
  // A sprite of 200 by 50 native units becomes 2 by 0.5 world units.
  size = SpriteAtlas::Instance().Info(sprite).nativeSize / kNativeUnitsPerWorldUnit;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  Color tint = ctx.Tint(color);
  if (tint.a <= 0.f || !transform()) return;
  DrawSpriteRect(ctx, sprite, transform(), LocalRect(), tint, true, 1.f / kNativeUnitsPerWorldUnit, flipX, flipY);
}

// The tint is not tested here, so a sprite that is fully transparent now still has its art
// planned.
void SpriteRenderer::SpriteRequests(const RenderContext& ctx, std::vector<SpriteRequest>* out) {
  if (sprite.empty() || !transform()) return;
  Rect r = LocalRect();
  if (r.width == 0 || r.height == 0) return;
  Vec2 q[4];
  ctx.Corners(transform(), r, q);
  out->push_back(SpriteRequestFor(sprite, QuadSizePx(q), r, true, 1.f / kNativeUnitsPerWorldUnit, false));
}

bool SpriteRenderer::HitTest(Vec3 worldPoint) const {
  Transform* t = transform();
  return t && LocalRect().Contains(t->InverseTransformPoint(worldPoint).xy());
}

}  // namespace tv

TOLVARY_COMPONENT(tv::SpriteRenderer, tv::Graphic, TV_FIELDS(sprite, flipX, flipY, size));
