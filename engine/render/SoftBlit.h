// Fast blending of axis-aligned rectangles into an ARGB8888 surface, for the headless
// software renderer. SDL's software renderer is quick only for a texture copied at its exact
// size with no colour or alpha modulation; a tinted, faded or slightly scaled sprite (nearly
// every sprite of a scene) goes through its generic per-pixel blitters, 6 to 12 times slower.
// These loops handle all of those at the speed of the fast case: nearest sampling (as SDL's
// software renderer samples), straight alpha, SDL_BLENDMODE_BLEND arithmetic, a colour/alpha
// modulation, clipping.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace tv::soft {

// ARGB8888 pixels; pitch in pixels.
struct Pixels {
  uint32_t* data = nullptr;
  int w = 0, h = 0, pitch = 0;
};

// A pixel-space rectangle [x0, x1) x [y0, y1) (y down) and the texture rectangle it shows,
// in normalised texture coordinates at its corners (u0 at x0, v0 at y0; u1 < u0 mirrors).
struct Quad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Blends `src` (null: solid colour) over `dst` inside `clip`, modulated by `tint` as
// SDL_SetTextureColorMod/AlphaMod would. Pixel (i, j) is covered when its centre lies in the
// rectangle, so rectangles sharing an edge meet without a gap or an overlap.
void Blend(const Pixels& dst, const SDL_Rect& clip, const Pixels* src, const Quad& q, SDL_Color tint);

// Fills dst with src scaled to dst's size (bilinear), copying, not blending: for making a
// texture of a sprite at the exact size it is drawn at.
void Resample(const Pixels& src, const Pixels& dst);

// Recognises two triangles of an indexed vertex list (six indices from `idx`) that make an
// axis-aligned rectangle with one colour and texture coordinates aligned with it, and gives
// it as a Quad. False for anything else (rotated, skewed, gradient, a lone triangle).
bool AsQuad(const SDL_Vertex* v, int nv, const int* idx, Quad* out, SDL_Color* color);

// Pixels blended so far, by kind (the bench tells where a frame's time goes).
struct Counts {
  uint64_t solid = 0, copied = 0, resampled = 0;
};
Counts& Stats();

}  // namespace tv::soft
