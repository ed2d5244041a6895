// The render pass: walks the scene in sibling order and draws every visible Graphic.
//
// Drawing order. The scene is cut into draw items:
//  - every Graphic outside any canvas (a world SpriteRenderer, say) is an item of its own,
//    ordered by its sortingOrder;
//  - every root canvas (a SortingGroup with no canvas above it), and every nested one with
//    overrideSorting, is one item holding its subtree (minus nested override canvases),
//    drawn in hierarchy order (parents first, then children in sibling order), ordered by
//    the canvas's sortingOrder.
// Items are stably sorted by order; on equal orders world sprites come before canvases, and
// otherwise hierarchy order decides. So world sprites at order 0 lie under the MainCanvas at
// order 0, a sprite at order 10 lies over it, and a popup canvas with overrideSorting and
// order 5 lies over the rest of the MainCanvas.
//
// Inside a canvas a RectClipper clips the drawing of its children to its rect (the
// axis-aligned pixel bounds of it). Alpha of enclosing CanvasGroups reaches each Graphic
// through RenderContext::alpha.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Draw.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpritePrefetch.h"

namespace tv {

class GameObject;
class SpriteAtlas;

struct RenderContext {
  SDL_Renderer* sdl = nullptr;
  Mat4 worldToPixel;  // world units -> output pixels (y down)
  float alpha = 1;    // product of the enclosing CanvasGroups' alpha for the Graphic being drawn

  SpriteAtlas& atlas() const;
  Mat4 LocalToPixel(const Transform* t) const { return worldToPixel * t->localToWorld(); }
  // Corners (bl, br, tr, tl) in pixels of a rect in t's local space.
  void Corners(const Transform* t, const Rect& r, Vec2 out[4]) const;
  // c with its alpha multiplied by the inherited alpha.
  Color Tint(Color c) const { return c.WithAlpha(c.a * alpha); }
};

// Draws sprite `name` into rect r of t's local space. Sliced when `sliced` and the name
// carries a border ("|slice:..."): a border of one native unit is borderScale local units
// on screen. Missing sprites draw the placeholder; an empty name draws a solid rect.
// `atRest`: the sprite is drawn at the size it had last frame (not being scaled by an
// animation), so a texture of exactly its size is worth making (SpriteAtlas::GetExact).
void DrawSpriteRect(RenderContext& ctx, const std::string& name, const Transform* t, const Rect& r, Color tint,
                    bool sliced = false, float borderScale = 1.f, bool flipX = false, bool flipY = false,
                    bool fillCenter = true, bool atRest = false);

// The texture DrawSpriteRect asks the atlas for with these arguments (sizePx: the rect's size
// on screen).
SpriteRequest SpriteRequestFor(const std::string& name, Vec2 sizePx, const Rect& r, bool sliced, float borderScale,
                               bool atRest);

// A canvas as the render pass sees it (the Canvas component in engine/ui derives from it).
class SortingGroup : public Component {
 public:
  bool overrideSorting = false;
  int sortingOrder = 0;
  // Called before drawing on a root group (the Canvas lays itself over the camera here).
  virtual void PrepareRoot() {}
};

// Clips the drawing of its children to its rect (masks, scroll views).
class RectClipper : public Component {};

class RenderSystem {
 public:
  // Draws the whole scene (World roots) into the current frame. Needs an initialised Renderer.
  static void Draw();
  static void Draw(const std::vector<GameObject*>& roots);
  // The visible Graphics in drawing order (last is on top), for pointer hit tests.
  static std::vector<Graphic*> DrawOrder();
  static std::vector<Graphic*> DrawOrder(const std::vector<GameObject*>& roots);
  // Graphics drawn by the last Draw (bench and tests).
  static int LastDrawCount();
};

}  // namespace tv
