#include "engine/render/Draw.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SoftBlit.h"

namespace tv {

namespace {
SDL_Renderer* g_target = nullptr;

// Two triangles per quad (bl, br, tr, tl) split along the br-tl diagonal: SDL's software
// renderer recognises this split of an axis-aligned quad and blits it as a rectangle,
// about three times faster than rasterising the triangles.
const int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};

SDL_Vertex Vert(Vec2 p, SDL_Color c, Vec2 uv) { return SDL_Vertex{{p.x, p.y}, c, {uv.x, uv.y}}; }

Vec2 Bilerp(const Vec2 q[4], float s, float t) {
  Vec2 bottom = Vec2::Lerp(q[0], q[1], s);
  Vec2 top = Vec2::Lerp(q[3], q[2], s);
  return Vec2::Lerp(bottom, top, t);
}

bool g_softBlit = true;

// The headless surface when the drawing goes straight into it (our own software renderer,
// drawing to the screen, not to a texture).
SDL_Surface* SoftTarget(SDL_Renderer* r) {
  if (!g_softBlit) return nullptr;
  Renderer& R = Renderer::Instance();
  SDL_Surface* s = R.HeadlessSurface();
  if (!s || r != R.Sdl() || SDL_GetRenderTarget(r) || s->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  return s;
}

}  // namespace

bool TexturePixels(SDL_Texture* tex, soft::Pixels* out) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetTextureBlendMode(tex, &mode) != 0 || mode != SDL_BLENDMODE_BLEND)
    return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
  SDL_UnlockTexture(tex);  // the software renderer's lock hands out the surface itself
  *out = soft::Pixels{static_cast<uint32_t*>(pixels), w, h, pitch / 4};
  return pixels != nullptr;
}

namespace {

void Submit(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx, int ni) {
  SDL_Renderer* r = DrawTarget();
  if (!r || nv <= 0) return;
  SDL_Surface* target = idx && ni % 6 == 0 ? SoftTarget(r) : nullptr;
  soft::Pixels src;
  if (target && tex && !TexturePixels(tex, &src)) target = nullptr;
  if (!target) {
    SDL_RenderGeometry(r, tex, v, nv, idx, ni);
    return;
  }
  // Rectangles are blended here, anything else (a rotated quad, a fan) goes to SDL in
  // order; SDL's queue is flushed before each of our writes so the order holds.
  soft::Pixels dst{static_cast<uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
  SDL_Rect clip{0, 0, target->w, target->h};
  if (SDL_RenderIsClipEnabled(r)) SDL_RenderGetClipRect(r, &clip);
  int pending = -1;  // first index of a run of pairs for SDL
  auto flushPending = [&](int end) {
    if (pending >= 0) SDL_RenderGeometry(r, tex, v, nv, idx + pending, end - pending);
    pending = -1;
  };
  for (int k = 0; k < ni; k += 6) {
    soft::Quad q;
    SDL_Color c;
    if (!soft::AsQuad(v, nv, idx + k, &q, &c)) {
      if (pending < 0) pending = k;
      continue;
    }
    flushPending(k);
    SDL_RenderFlush(r);
    soft::Blend(dst, clip, tex ? &src : nullptr, q, c);
  }
  flushPending(ni);
}

// Draws the cells of a grid cut at sCuts x tCuts (normalised, t up), texture coordinates
// interpolated from uv at the same cuts given by uCuts x vCuts (normalised in the same
// frame as sCuts/tCuts). Cells of zero area are skipped.
void DrawGrid(SDL_Texture* tex, const Vec2 px[4], const Vec2 uv[4], const float* sCuts, const float* tCuts,
              const float* uCuts, const float* vCuts, int n, Color tint, bool skipCenter) {
  SDL_Color c = ToSdlColor(tint);
  SDL_Vertex verts[16];
  // An axis-aligned grid is drawn as separate rectangles, each rounded on its own: put the
  // shared edges on whole pixels so neighbouring cells meet without a seam.
  bool aligned = std::fabs(px[0].y - px[1].y) < 1e-3f && std::fabs(px[0].x - px[3].x) < 1e-3f &&
                 std::fabs(px[1].x - px[2].x) < 1e-3f && std::fabs(px[3].y - px[2].y) < 1e-3f;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      Vec2 p = Bilerp(px, sCuts[i], tCuts[j]);
      if (aligned) p = {std::round(p.x), std::round(p.y)};
      verts[j * n + i] = Vert(p, c, Bilerp(uv, uCuts[i], vCuts[j]));
    }
  int idx[54];
  int ni = 0;
  for (int j = 0; j + 1 < n; ++j)
    for (int i = 0; i + 1 < n; ++i) {
      if (skipCenter && i == 1 && j == 1) continue;
      if (sCuts[i + 1] - sCuts[i] <= 1e-6f || tCuts[j + 1] - tCuts[j] <= 1e-6f) continue;
      int a = j * n + i, b = a + 1, d = a + n, e = d + 1;
      idx[ni++] = a; idx[ni++] = b; idx[ni++] = d;  // see kQuadIndices
      idx[ni++] = b; idx[ni++] = e; idx[ni++] = d;
    }
  Submit(tex, verts, n * n, idx, ni);
}
}  // namespace

bool FillOpaque(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color c) {
  SDL_Surface* target = SoftTarget(r);
  if (!target) return false;
  SDL_RenderFlush(r);
  soft::Pixels dst{static_cast<uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
  SDL_Rect all{0, 0, target->w, target->h};
  c.a = 255;
  soft::Blend(dst, all, nullptr, soft::Quad{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}, c);
  return true;
}

void SetDrawTarget(SDL_Renderer* r) { g_target = r; }
void SetSoftBlit(bool on) { g_softBlit = on; }

SDL_Texture* CreateTexture(SDL_Renderer* r, SDL_Surface* surface) {
  if (!r || !surface) return nullptr;
  SDL_RendererInfo info;
  SDL_Texture* tex = nullptr;
  if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
      if (tex && SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
      }
      if (argb != surface) SDL_FreeSurface(argb);
    }
  }
  if (!tex) tex = SDL_CreateTextureFromSurface(r, surface);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}
SDL_Renderer* DrawTarget() { return g_target ? g_target : Renderer::Instance().Sdl(); }

void RectCorners(const Mat4& m, float x, float y, float w, float h, Vec2 out[4]) {
  // Column-major affine: only the 2D part matters for the corners.
  auto map = [&m](float px, float py) {
    return Vec2{m.m[0] * px + m.m[4] * py + m.m[12], m.m[1] * px + m.m[5] * py + m.m[13]};
  };
  out[0] = map(x, y);
  out[1] = map(x + w, y);
  out[2] = map(x + w, y + h);
  out[3] = map(x, y + h);
}

Vec2 QuadPoint(const Vec2 px[4], float s, float t) { return Bilerp(px, s, t); }

Vec2 QuadSizePx(const Vec2 px[4]) { return {(px[1] - px[0]).Length(), (px[3] - px[0]).Length()}; }

void FullUV(Vec2 uv[4], bool flipX, bool flipY) {
  float l = flipX ? 1.f : 0.f, r = 1.f - l;
  float b = flipY ? 0.f : 1.f, t = 1.f - b;  // texture v runs downwards
  uv[0] = {l, b};
  uv[1] = {r, b};
  uv[2] = {r, t};
  uv[3] = {l, t};
}

void DrawQuad(SDL_Texture* tex, const Vec2 px[4], const Vec2 uv[4], Color tint) {
  SDL_Color c = ToSdlColor(tint);
  if (c.a == 0) return;
  Vec2 full[4];
  if (!uv) { FullUV(full); uv = full; }
  SDL_Vertex v[4] = {Vert(px[0], c, uv[0]), Vert(px[1], c, uv[1]), Vert(px[2], c, uv[2]), Vert(px[3], c, uv[3])};
  Submit(tex, v, 4, kQuadIndices, 6);
}

void DrawSolidQuad(const Vec2 px[4], Color color) { DrawQuad(nullptr, px, nullptr, color); }

void DrawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  SDL_Color k = ToSdlColor(color);
  if (k.a == 0) return;
  SDL_Vertex v[3] = {Vert(a, k, {}), Vert(b, k, {}), Vert(c, k, {})};
  Submit(nullptr, v, 3, nullptr, 0);
}

void DrawSliced(SDL_Texture* tex, const Vec2 px[4], SliceBorder bd, float mult, Color tint, bool fillCenter) {
  if (mult <= 0) mult = 1;
  DrawSlicedPx(tex, px, bd, SliceBorder{bd.left * mult, bd.bottom * mult, bd.right * mult, bd.top * mult}, tint,
               fillCenter);
}

void DrawSlicedPx(SDL_Texture* tex, const Vec2 px[4], SliceBorder bd, SliceBorder screen, Color tint,
                  bool fillCenter) {
  if (ToSdlColor(tint).a == 0) return;
  int tw = 1, th = 1;
  if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  Vec2 size = QuadSizePx(px);
  if (size.x <= 1e-4f || size.y <= 1e-4f) return;
  float l = screen.left, r = screen.right, b = screen.bottom, t = screen.top;
  if (l + r > size.x) { float k = size.x / (l + r); l *= k; r *= k; }
  if (b + t > size.y) { float k = size.y / (b + t); b *= k; t *= k; }
  float s[4] = {0, l / size.x, 1 - r / size.x, 1};
  float tt[4] = {0, b / size.y, 1 - t / size.y, 1};
  float u[4] = {0, Clamp01(bd.left / tw), 1 - Clamp01(bd.right / tw), 1};
  float v[4] = {0, Clamp01(bd.bottom / th), 1 - Clamp01(bd.top / th), 1};
  Vec2 uv[4];
  FullUV(uv);
  DrawGrid(tex, px, uv, s, tt, u, v, 4, tint, !fillCenter);
}

void DrawFilled(SDL_Texture* tex, const Vec2 px[4], FillMethod method, int origin, bool clockwise, float amount,
                Color tint, const Vec2 uvIn[4]) {
  amount = Clamp01(amount);
  if (amount <= 0.f) return;
  SDL_Color c = ToSdlColor(tint);
  if (c.a == 0) return;
  Vec2 uv[4];
  if (uvIn) for (int i = 0; i < 4; ++i) uv[i] = uvIn[i];
  else FullUV(uv);

  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    float lo = origin == 1 ? 1.f - amount : 0.f, hi = origin == 1 ? 1.f : amount;
    float s[2] = {0, 1}, t[2] = {0, 1};
    float* cut = method == FillMethod::Horizontal ? s : t;
    cut[0] = lo;
    cut[1] = hi;
    DrawGrid(tex, px, uv, s, t, s, t, 2, tint, false);
    return;
  }

  // Radial360: a fan around the centre. Angles are taken in the normalised square, so
  // the corners sit at 45, 135, 225 and 315 degrees whatever the rect's aspect.
  static const float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
  float start = kStart[((origin % 4) + 4) % 4];
  float dir = clockwise ? -1.f : 1.f;
  float sweep = amount * 360.f;
  float phis[8];
  int n = 0;
  phis[n++] = 0.f;
  float corners[4];
  int nc = 0;
  for (float corner : {45.f, 135.f, 225.f, 315.f}) {
    float phi = std::fmod(dir * (corner - start), 360.f);
    if (phi < 0) phi += 360.f;
    if (phi > 1e-4f && phi < sweep - 1e-4f) corners[nc++] = phi;
  }
  for (int i = 1; i < nc; ++i)  // at most four: insertion sort
    for (int j = i; j > 0 && corners[j - 1] > corners[j]; --j) std::swap(corners[j - 1], corners[j]);
  for (int i = 0; i < nc; ++i) phis[n++] = corners[i];
  phis[n++] = sweep;

  auto perimeter = [&](float phi) {
    float a = (start + dir * phi) * kDeg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return Vec2{Clamp01(0.5f + dx * k), Clamp01(0.5f + dy * k)};
  };
  SDL_Vertex verts[9];
  verts[0] = Vert(Bilerp(px, 0.5f, 0.5f), c, Bilerp(uv, 0.5f, 0.5f));
  for (int i = 0; i < n; ++i) {
    Vec2 st = perimeter(phis[i]);
    verts[i + 1] = Vert(Bilerp(px, st.x, st.y), c, Bilerp(uv, st.x, st.y));
  }
  int idx[24];
  int ni = 0;
  for (int i = 1; i < n; ++i) {
    idx[ni++] = 0;
    idx[ni++] = i;
    idx[ni++] = i + 1;
  }
  Submit(tex, verts, n + 1, idx, ni);
}

void DrawPolyline(const Vec2* in, int count, float width, Color c0, Color c1, bool loop) {
  if (!in || count < 2 || width <= 0) return;
  std::vector<Vec2> p;
  p.reserve(count);
  for (int i = 0; i < count; ++i)
    if (p.empty() || (in[i] - p.back()).SqrLength() > 1e-8f) p.push_back(in[i]);
  if (loop && p.size() > 2 && (p.front() - p.back()).SqrLength() <= 1e-8f) p.pop_back();
  int n = static_cast<int>(p.size());
  if (n < 2) return;
  if (n < 3) loop = false;

  std::vector<float> dist(n + 1, 0.f);
  for (int i = 1; i <= n; ++i) {
    if (i == n && !loop) break;
    dist[i] = dist[i - 1] + (p[i % n] - p[i - 1]).Length();
  }
  float total = dist[loop ? n : n - 1];
  if (total <= 0) return;

  float half = width * 0.5f;
  auto segDir = [&](int i) { return (p[(i + 1) % n] - p[i]).Normalized(); };  // segment i -> i+1
  std::vector<SDL_Vertex> v;
  int points = loop ? n + 1 : n;
  v.reserve(points * 2);
  for (int k = 0; k < points; ++k) {
    int i = k % n;
    Vec2 dIn, dOut;
    bool hasIn = loop || i > 0, hasOut = loop || i < n - 1;
    if (hasIn) dIn = segDir((i - 1 + n) % n);
    if (hasOut) dOut = segDir(i);
    if (!hasIn) dIn = dOut;
    if (!hasOut) dOut = dIn;
    Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
    Vec2 miter = (nIn + nOut).Normalized();
    if (miter.SqrLength() < 0.5f) miter = nOut;  // a full turn back: square it off
    float cosHalf = Vec2::Dot(miter, nOut);
    float len = half / std::max(cosHalf, 0.25f);  // clamp the mitre to 4x the half width
    Color col = Color::Lerp(c0, c1, dist[k] / total);
    SDL_Color sc = ToSdlColor(col);
    v.push_back(Vert(p[i] + miter * len, sc, {}));
    v.push_back(Vert(p[i] - miter * len, sc, {}));
  }
  std::vector<int> idx;
  idx.reserve((points - 1) * 6);
  for (int k = 0; k + 1 < points; ++k) {
    int a = k * 2, b = a + 1, cc = a + 2, d = a + 3;
    idx.insert(idx.end(), {a, b, d, a, d, cc});
  }
  Submit(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void DrawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts, const std::vector<int>* indices) {
  Submit(tex, verts.data(), static_cast<int>(verts.size()), indices ? indices->data() : nullptr,
         indices ? static_cast<int>(indices->size()) : 0);
}

}  // namespace tv
