// Drawing primitives over SDL_RenderGeometry. Everything is given by explicit corners in
// output pixels, in the order bottom-left, bottom-right, top-right, top-left of the local
// rectangle (so rotation, flips and skew come for free). Points inside the rectangle are
// found by bilinear interpolation of the corners from normalised (s, t) in 0..1, s to the
// right, t up; for the parallelograms an affine transform makes, that is exact.
// RectCorners() turns a local rectangle and a local-to-pixel matrix into those corners.
// A null texture draws solid colour. Draw calls go to Renderer::Instance().Sdl() unless
// a renderer is passed through SetDrawTarget().
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace tv {

// The renderer the primitives draw with (defaults to Renderer::Instance().Sdl()).
void SetDrawTarget(SDL_Renderer* r);
SDL_Renderer* DrawTarget();

// A texture of the surface's pixels for r, blending, linear scaling. For a software renderer
// it is a streaming ARGB8888 texture, so that the headless pass can blend rectangles of it
// straight into its surface (SoftBlit.h) instead of going through SDL's slow blitters.
SDL_Texture* CreateTexture(SDL_Renderer* r, SDL_Surface* surface);
namespace soft { struct Pixels; }
// The pixels of a texture made by CreateTexture for a software renderer (streaming, so its
// surface is read in place), blending as SDL_BLENDMODE_BLEND; false for any other texture.
bool TexturePixels(SDL_Texture* tex, soft::Pixels* out);
// Fills a pixel rectangle with an opaque colour straight into the headless surface (the
// frame's clear); false, drawing nothing, when r does not draw into it.
bool FillOpaque(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color c);
// Turns that direct blending off (SDL draws everything), to compare the two.
void SetSoftBlit(bool on);

// Corners of the local rect (x, y = bottom-left, y up) mapped through localToPixel.
void RectCorners(const Mat4& localToPixel, float x, float y, float w, float h, Vec2 out[4]);
// Point at normalised (s, t) of a quad (bilinear).
Vec2 QuadPoint(const Vec2 px[4], float s, float t);
// Width and height of the quad in pixels (lengths of its bottom and left edges).
Vec2 QuadSizePx(const Vec2 px[4]);

// Full texture UVs in the corner order (bl, br, tr, tl). flipX/flipY mirror them.
void FullUV(Vec2 uv[4], bool flipX = false, bool flipY = false);

void DrawQuad(SDL_Texture* tex, const Vec2 px[4], const Vec2 uv[4], Color tint);
void DrawSolidQuad(const Vec2 px[4], Color color);
void DrawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);

// Nine-slice. Borders (left, bottom, right, top) in texture pixels; on screen a border of
// n texture pixels is n * pixelsPerUnitMultiplier output pixels, whatever the quad's size.
// Borders wider than the quad shrink proportionally (like a button narrower than its caps).
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};
void DrawSliced(SDL_Texture* tex, const Vec2 px[4], SliceBorder borderTexPx, float pixelsPerUnitMultiplier,
                Color tint, bool fillCenter = true);
// The same with the on-screen border sizes (pixels) given separately from the texture's.
void DrawSlicedPx(SDL_Texture* tex, const Vec2 px[4], SliceBorder borderTexPx, SliceBorder borderScreenPx,
                  Color tint, bool fillCenter = true);

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// Origins. Horizontal: 0 Left, 1 Right. Vertical: 0 Bottom, 1 Top.
// Radial360: 0 Bottom, 1 Right, 2 Top, 3 Left (where the sweep starts).
// `clockwise` only matters for radial fills. amount is clamped to 0..1.
void DrawFilled(SDL_Texture* tex, const Vec2 px[4], FillMethod method, int origin, bool clockwise, float amount,
                Color tint, const Vec2 uv[4] = nullptr);

// A line strip `width` pixels wide through pts (mitred joins, mitres clamped), colour
// lerped from startColor to endColor along the strip's length. loop closes it.
void DrawPolyline(const Vec2* pts, int count, float width, Color startColor, Color endColor, bool loop = false);
inline void DrawPolyline(const std::vector<Vec2>& pts, float width, Color color, bool loop = false) {
  DrawPolyline(pts.data(), static_cast<int>(pts.size()), width, color, color, loop);
}

// Raw geometry: vertices in pixels with uv and colour; indices may be null.
void DrawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts, const std::vector<int>* indices = nullptr);

}  // namespace tv
