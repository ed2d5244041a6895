// A user-interface picture drawn inside its RectTransform rect.
//   Simple  the sprite stretched over the rect (preserveAspect fits it inside, centred)
//   Sliced  nine-sliced by the border in the sprite name ("panel|slice:30"); a border of B
//           native units covers B / pixelsPerUnitMultiplier canvas units at any rect size
//   Tiled   drawn as Simple
//   Filled  part of the sprite by fillMethod / fillOrigin / fillAmount / fillClockwise
//           (Radial90 and Radial180 are drawn as Radial360)
// No sprite draws a solid rect in `color`.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Transform.h"
#include "engine/render/Draw.h"
#include "engine/render/Graphic.h"

namespace tv {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class Method { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  SpriteName sprite;
  Type type = Type::Simple;
  Method fillMethod = Method::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;

  // Sizes the rect to the sprite's native size (SVG size, emoji 136x128, shapes 100x100).
  void SetNativeSize();
  void Draw(RenderContext& ctx) override;
  void SpriteRequests(const RenderContext& ctx, std::vector<SpriteRequest>* out) override;
  // The local rect actually covered (the rect, or the aspect-fitted part of it).
  Rect DrawnRect() const;

 private:
  // The drawn size in pixels at the last draw and for how many draws it has held: an image
  // whose size changes (a scale animation) is drawn from the shared size steps of the atlas
  // until it settles, then from a texture of its own size.
  struct DrawMemo {
    Vec2 sizePx;
    int steady = -1;  // -1: never drawn
  };
  RuntimeOnly<DrawMemo> memo_;
  bool AtRest(Vec2 sizePx);
};

}  // namespace tv
