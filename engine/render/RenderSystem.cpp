/*
 * Turns the scene tree into a sorted list of draw items and plays it back. Walk appends commands
 * (draw, push clip, pop clip) to items, Collect sorts the items, and Draw runs them with the alpha
 * and clip that apply to each graphic. DrawOrder uses the same collection without preparing
 * canvases, so hit tests see the order that drawing uses. The sprite helpers turn a rect into
 * screen corners and choose the texture size to ask for.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"

namespace tv {

SpriteAtlas& RenderContext::atlas() const { return SpriteAtlas::Instance(); }

void RenderContext::Corners(const Transform* t, const Rect& r, Vec2 out[4]) const {
  RectCorners(LocalToPixel(t), r.x, r.y, r.width, r.height, out);
}

// Must ask for the same size as DrawSpriteRect, or art made ahead would not fit the later draw.
// For a sliced sprite the size follows the border scale, not the stretched rect: native width 32
// in a rect 100 units wide covering 200 pixels gives kx = 2, a request 64 pixels wide.
SpriteRequest SpriteRequestFor(const std::string& name, Vec2 sizePx, const Rect& r, bool sliced, float borderScale,
                               bool atRest) {
  if (sliced) {
    SpriteInfo info = SpriteAtlas::Instance().Info(name);
    if (info.found && !info.border.Empty()) {
      // Rasterised so that one native unit of border is as many pixels as it will cover.
      float kx = sizePx.x / std::fabs(r.width) * borderScale, ky = sizePx.y / std::fabs(r.height) * borderScale;
      return {name, info.nativeSize.x * kx, info.nativeSize.y * ky, atRest};
    }
  }
  return {name, sizePx.x, sizePx.y, atRest};
}

void DrawSpriteRect(RenderContext& ctx, const std::string& name, const Transform* t, const Rect& r, Color tint,
                    bool sliced, float borderScale, bool flipX, bool flipY, bool fillCenter, bool atRest) {
  // Also keeps the divisions by width and height below from dividing by zero.
  if (r.width == 0 || r.height == 0) return;
  Vec2 q[4];
  ctx.Corners(t, r, q);
  if (name.empty()) {
    DrawSolidQuad(q, tint);
    return;
  }
  Vec2 sizePx = QuadSizePx(q);
  SpriteAtlas& atlas = ctx.atlas();
  if (sliced) {
    SpriteInfo info = atlas.Info(name);
    if (info.found && !info.border.Empty()) {
      float kx = sizePx.x / std::fabs(r.width) * borderScale, ky = sizePx.y / std::fabs(r.height) * borderScale;
      SpriteRequest want = SpriteRequestFor(name, sizePx, r, sliced, borderScale, atRest);
      SpriteTexture tex = atRest ? atlas.GetExact(name, want.w, want.h) : atlas.Get(name, want.w, want.h);
      if (!tex.texture) return;
      // Taken from the texture actually returned, whose size may differ from the one asked for. A
      // left border of 8 on a native width of 32 is 16 texels in a texture 64 wide, while its
      // width on screen comes from kx alone.
      float tx = tex.width / info.nativeSize.x, ty = tex.height / info.nativeSize.y;
      const SliceBorder& b = info.border;
      SliceBorder texPx{b.left * tx, b.bottom * ty, b.right * tx, b.top * ty};
      SliceBorder screenPx{b.left * kx, b.bottom * ky, b.right * kx, b.top * ky};
      DrawSlicedPx(tex.texture, q, texPx, screenPx, tint, fillCenter);
      return;
    }
  }
  SpriteTexture tex = atRest ? atlas.GetExact(name, sizePx.x, sizePx.y) : atlas.Get(name, sizePx.x, sizePx.y);
  if (!tex.texture) return;
  Vec2 uv[4];
  FullUV(uv, flipX, flipY);
  DrawQuad(tex.texture, q, uv, tint);
}

namespace {

// Holds one of three actions: draw a graphic, push a clip or pop one.
struct Cmd {
  Graphic* graphic = nullptr;
  Transform* clip = nullptr;  // push a clip to this transform's rect
  bool pop = false;           // pop the last clip
};
struct Item {
  int order = 0;
  int tier = 0;  // 0 world sprite, 1 canvas
  std::vector<Cmd> cmds;
};

int g_lastDrawCount = 0;
constexpr double kPrefetchSliceMicros = 1000;

// group is the index in items of the canvas being filled, or -1 outside any canvas. It is an index
// and not a pointer because push_back may move the items. An inactive object drops its whole
// subtree.
void Walk(GameObject* go, int group, std::vector<Item>& items, bool prepare) {
  if (!go || !go->activeSelf()) return;
  const auto& comps = go->components();
  for (auto& c : comps) {
    auto* sg = dynamic_cast<SortingGroup*>(c.get());
    // A nested group without overrideSorting starts no item, so its graphics join the enclosing
    // canvas.
    if (sg && sg->enabled() && (group < 0 || sg->overrideSorting)) {
      if (group < 0 && prepare) sg->PrepareRoot();
      items.push_back(Item{sg->sortingOrder, 1, {}});
      group = static_cast<int>(items.size()) - 1;
      break;
    }
  }
  bool clips = false;
  for (auto& c : comps) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
      if (group >= 0) items[group].cmds.push_back(Cmd{g});
      else items.push_back(Item{g->sortingOrder, 0, {Cmd{g}}});
    } else if (auto* rc = dynamic_cast<RectClipper*>(c.get()); rc && rc->enabled() && group >= 0 && !clips) {
      clips = true;
    }
  }
  // Pushed after the object's own graphics, so these are not clipped, only its children. A nested
  // override canvas below writes to its own item and so escapes this clip.
  if (clips) items[group].cmds.push_back(Cmd{nullptr, go->transform(), false});
  const auto& children = go->transform()->children();
  for (size_t i = 0; i < children.size(); ++i) Walk(children[i]->gameObject(), group, items, prepare);
  if (clips) items[group].cmds.push_back(Cmd{nullptr, nullptr, true});
}

std::vector<Item> Collect(const std::vector<GameObject*>& roots, bool prepare) {
  std::vector<Item> items;
  for (size_t i = 0; i < roots.size(); ++i) Walk(roots[i], -1, items, prepare);
  // Stability matters: items equal in order and tier keep the order in which the walk met them.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.tier < b.tier;
  });
  return items;
}

SDL_Rect ClipRectOf(const RenderContext& ctx, Transform* t) {
  Vec2 q[4];
  ctx.Corners(t, t->rect(), q);
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (const Vec2& p : q) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  // Rounded outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes x = 10,
  // width 11.
  int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
  return SDL_Rect{ix, iy, std::max(0, static_cast<int>(std::ceil(x1)) - ix), std::max(0, static_cast<int>(std::ceil(y1)) - iy)};
}

}  // namespace

void RenderSystem::Draw() { Draw(World::Get().roots()); }

void RenderSystem::Draw(const std::vector<GameObject*>& roots) {
  Renderer& r = Renderer::Instance();
  // Reset before the target check, so a pass with nothing to draw to reports 0.
  g_lastDrawCount = 0;
  SDL_Renderer* sdl = DrawTarget();
  if (!sdl) return;
  // Art made ahead becomes textures first, in a small slice of the frame; then every texture
  // this pass is handed stays cached to its end.
  SpritePrefetch::Pump(kPrefetchSliceMicros);
  SpriteAtlas::Instance().BeginFrame();
  RenderContext ctx;
  ctx.sdl = sdl;
  ctx.worldToPixel = r.WorldToPixelMatrix();
  std::vector<Item> items = Collect(roots, true);
  std::vector<SDL_Rect> clips;
  for (Item& item : items) {
    for (const Cmd& cmd : item.cmds) {
      if (cmd.graphic) {
        ctx.alpha = cmd.graphic->InheritedAlpha();
        if (ctx.alpha <= 0.f) continue;
        if (!clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0)) continue;
        cmd.graphic->Draw(ctx);
        ++g_lastDrawCount;
      } else if (cmd.clip) {
        SDL_Rect rc = ClipRectOf(ctx, cmd.clip);
        if (!clips.empty()) {
          SDL_Rect out{0, 0, 0, 0};
          // A nested clip can only shrink the one around it. An empty result is still pushed, so
          // the matching pop removes the right entry, and graphics under it are skipped.
          if (!SDL_IntersectRect(&rc, &clips.back(), &out)) out = SDL_Rect{0, 0, 0, 0};
          rc = out;
        }
        clips.push_back(rc);
        SDL_RenderSetClipRect(sdl, &clips.back());
      } else if (cmd.pop && !clips.empty()) {
        clips.pop_back();
        SDL_RenderSetClipRect(sdl, clips.empty() ? nullptr : &clips.back());
      }
    }
    // Leaves the next item unclipped.
    if (!clips.empty()) {
      clips.clear();
      SDL_RenderSetClipRect(sdl, nullptr);
    }
  }
}

std::vector<Graphic*> RenderSystem::DrawOrder() { return DrawOrder(World::Get().roots()); }

// Also lists graphics that Draw would skip for zero alpha or an empty clip.
std::vector<Graphic*> RenderSystem::DrawOrder(const std::vector<GameObject*>& roots) {
  std::vector<Graphic*> out;
  for (const Item& item : Collect(roots, false))
    for (const Cmd& c : item.cmds)
      if (c.graphic) out.push_back(c.graphic);
  return out;
}

int RenderSystem::LastDrawCount() { return g_lastDrawCount; }

}  // namespace tv

TOLVARY_COMPONENT(tv::SortingGroup, void, TV_FIELDS(overrideSorting, sortingOrder));
// Masks in templates: clips its children's drawing (and their touches) to its rect.
TOLVARY_COMPONENT(tv::RectClipper, void);
