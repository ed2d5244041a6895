/*
 * Draws a sprite, or a plain tint, over a rect, and tells the atlas ahead of time which sprite
 * sizes that will need. SpriteRequests and Draw both start from DrawnRect and the rect's corners
 * in pixels, so a change to the size worked out in one must be made in the other. Filled images
 * take a path of their own in both.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

namespace tv {

void Image::SetNativeSize() {
  Transform* t = transform();
  if (!t || sprite.empty()) return;
  if (!t->isRect()) t->SetIsRect(true);
  t->SetSize(SpriteAtlas::Instance().Info(sprite).nativeSize);
}

// The smaller ratio wins, so the whole sprite fits: native 50x50 in a 200x100 rect scales by
// min(4, 2) = 2 and gives 100x100, moved in by 50 on the left.
Rect Image::DrawnRect() const {
  Transform* t = transform();
  if (!t) return {};
  Rect r = t->rect();
  if (!preserveAspect || sprite.empty() || type == Type::Sliced || r.width <= 0 || r.height <= 0) return r;
  Vec2 n = SpriteAtlas::Instance().Info(sprite).nativeSize;
  if (n.x <= 0 || n.y <= 0) return r;
  float scale = std::min(r.width / n.x, r.height / n.y);
  float w = n.x * scale, h = n.y * scale;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

// Call it once per draw, since each call advances the count. The first draw is at rest at once;
// after a size change the answer is false until the eighth following draw at the same size.
bool Image::AtRest(Vec2 sizePx) {
  constexpr int kSettled = 8;  // draws at one size before it counts as at rest
  DrawMemo& m = *memo_;
  bool same = std::fabs(sizePx.x - m.sizePx.x) < 0.01f && std::fabs(sizePx.y - m.sizePx.y) < 0.01f;
  if (m.steady < 0) m.steady = kSettled;  // first seen: take it as it stands
  else if (!same) m.steady = 0;
  else if (m.steady < kSettled) ++m.steady;
  m.sizePx = sizePx;
  return m.steady >= kSettled;
}

void Image::SpriteRequests(const RenderContext& ctx, std::vector<SpriteRequest>* out) {
  Transform* t = transform();
  if (!t || sprite.empty()) return;
  Rect r = DrawnRect();
  if (r.width == 0 || r.height == 0) return;
  Vec2 q[4];
  ctx.Corners(t, r, q);
  Vec2 px = QuadSizePx(q);
  if (type == Type::Filled) {
    out->push_back({sprite, px.x, px.y, false});
    return;
  }
  float ppum = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.f;
  // A first draw counts as at rest (AtRest).
  out->push_back(SpriteRequestFor(sprite, px, r, type == Type::Sliced, 1.f / ppum, true));
}

void Image::Draw(RenderContext& ctx) {
  Transform* t = transform();
  Color tint = ctx.Tint(color);
  if (!t || tint.a <= 0.f) return;
  Rect r = DrawnRect();
  if (r.width == 0 || r.height == 0) return;
  if (type != Type::Filled) {
    // Zero or a negative multiplier falls back to 1, which also avoids dividing by zero.
    float ppum = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.f;
    Vec2 q[4];
    ctx.Corners(t, r, q);
    DrawSpriteRect(ctx, sprite, t, r, tint, type == Type::Sliced, 1.f / ppum, false, false, fillCenter,
                   AtRest(QuadSizePx(q)));
    return;
  }
  if (fillAmount <= 0.f) return;
  Vec2 q[4];
  ctx.Corners(t, r, q);
  SDL_Texture* tex = nullptr;
  if (!sprite.empty()) {
    Vec2 px = QuadSizePx(q);
    tex = ctx.atlas().Get(sprite, px.x, px.y).texture;
    // Stops here because a null texture below stands for an image with no sprite.
    if (!tex) return;
  }
  FillMethod m = fillMethod == Method::Horizontal ? FillMethod::Horizontal
                 : fillMethod == Method::Vertical ? FillMethod::Vertical
                                                  : FillMethod::Radial360;
  DrawFilled(tex, q, m, fillOrigin, fillClockwise, fillAmount, tint);
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Image, tv::Graphic,
    TV_FIELDS(sprite, fillMethod, fillOrigin, fillAmount, fillClockwise, fillCenter, preserveAspect,
        pixelsPerUnitMultiplier)
    TV_METHODS(SetNativeSize)
    .Field("imageType", &tv::Image::type));
