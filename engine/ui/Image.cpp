#include "engine/ui/Image.h"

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

void Image::Draw(RenderContext& ctx) {
  Transform* t = transform();
  Color tint = ctx.Tint(color);
  if (!t || tint.a <= 0.f) return;
  Rect r = DrawnRect();
  if (r.width == 0 || r.height == 0) return;
  if (type != Type::Filled) {
    float ppum = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.f;
    DrawSpriteRect(ctx, sprite, t, r, tint, type == Type::Sliced, 1.f / ppum, false, false, fillCenter);
    return;
  }
  if (fillAmount <= 0.f) return;
  Vec2 q[4];
  ctx.Corners(t, r, q);
  SDL_Texture* tex = nullptr;
  if (!sprite.empty()) {
    Vec2 px = QuadSizePx(q);
    tex = ctx.atlas().Get(sprite, px.x, px.y).texture;
    if (!tex) return;
  }
  FillMethod m = fillMethod == Method::Horizontal ? FillMethod::Horizontal
                 : fillMethod == Method::Vertical ? FillMethod::Vertical
                                                  : FillMethod::Radial360;
  DrawFilled(tex, q, m, fillOrigin, fillClockwise, fillAmount, tint);
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Image, tv::Graphic,
    .Field("sprite", &tv::Image::sprite)
    .Field("imageType", &tv::Image::type)
    .Field("fillMethod", &tv::Image::fillMethod)
    .Field("fillOrigin", &tv::Image::fillOrigin)
    .Field("fillAmount", &tv::Image::fillAmount)
    .Field("fillClockwise", &tv::Image::fillClockwise)
    .Field("fillCenter", &tv::Image::fillCenter)
    .Field("preserveAspect", &tv::Image::preserveAspect)
    .Field("pixelsPerUnitMultiplier", &tv::Image::pixelsPerUnitMultiplier)
    .Method("SetNativeSize", &tv::Image::SetNativeSize));
