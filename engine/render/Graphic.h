// Anything drawn: UI images and labels, world sprites, lines, particles.
// The render pass walks the scene in sibling order and calls Draw on each visible
// Graphic; the pointer event system asks Graphics with raycastTarget whether a
// point hits them.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tv {

struct RenderContext;  // defined by the renderer (engine/render/RenderSystem.h)
struct SpriteRequest;  // engine/render/SpritePrefetch.h

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Sorting among world sprites and for canvases' own order (see RenderSystem).
  int sortingOrder = 0;

  virtual void Draw(RenderContext& ctx) {}
  // The sprite textures Draw would ask the atlas for, to make them ahead (SpritePrefetch).
  virtual void SpriteRequests(const RenderContext& ctx, std::vector<SpriteRequest>* out) {}
  // True when the world point falls on this graphic (default: inside its rect).
  virtual bool HitTest(Vec3 worldPoint) const;
  // Alpha after every enclosing CanvasGroup (1 when none).
  float InheritedAlpha() const;
};

}  // namespace tv
