// A sprite in the world: drawn centred on its transform, `size` world units large (in the
// transform's local space, so scale and rotation apply), tinted by `color`, mirrored by
// flipX/flipY. A sprite name with "|slice:..." is nine-sliced, 100 native units per world
// unit for the border. Ordered against other world sprites and canvases by sortingOrder
// (see RenderSystem.h).
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphic.h"

namespace tv {

class SpriteRenderer : public Graphic {
 public:
  static constexpr float kNativeUnitsPerWorldUnit = 100.f;

  SpriteName sprite;
  bool flipX = false;
  bool flipY = false;
  Vec2 size{1, 1};

  SpriteRenderer() { raycastTarget = false; }
  // The local rect the sprite covers (centred on the transform).
  Rect LocalRect() const { return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}; }
  // Size from the sprite's native size, 100 native units per world unit.
  void SetNativeSize();
  void Draw(RenderContext& ctx) override;
  void SpriteRequests(const RenderContext& ctx, std::vector<SpriteRequest>* out) override;
  bool HitTest(Vec3 worldPoint) const override;
};

}  // namespace tv
