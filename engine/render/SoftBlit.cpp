/*
 * Draws axis-aligned rectangles, plain or textured, into 32-bit pixels on the CPU. Blend cuts a
 * quad down to whole covered pixels, then picks a solid fill, a one-to-one texel copy or bilinear
 * resampling; for the textured cases it works out the column lookups once and passes them to
 * BlendTexture, which blends row by row. Where SSE2 is available, vector loops do the bulk and
 * scalar loops finish each row, so both must round alike or seams would show. AsQuad turns a pair
 * of triangles into a Quad fit for Blend, and Resample makes scaled copies without blending.
 */
#include "engine/render/SoftBlit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tv::soft {

namespace {

// a * b / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
  // Adding 128 rounds, and folding the high byte back in turns the division by 256 into one by
  // 255. For 255 * 128 = 32640, x is 32768 and the result is 128.
  uint32_t x = a * b + 128;
  return (x + (x >> 8)) >> 8;
}

// Divides both 16-bit lanes (bits 0-15 and 16-31) by 255, rounded; each lane <= 255 * 255.
inline uint32_t Div255Lanes(uint32_t x) {
  // A lane peaks at 65025 + 128 + 254 = 65407, below 65536, so nothing carries into the
  // neighbouring lane.
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Source over destination with straight alpha `a` (1..254) for colour r, g, b.
inline uint32_t Over(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  // Two channels share each multiplication. A lane's weights sum to 255, so it stays within the
  // 65025 that Div255Lanes allows. White at alpha 128 over opaque black gives 32640 / 255 = 128
  // for each colour.
  uint32_t ia = 255 - a;
  uint32_t rb = Div255Lanes(((r << 16) | b) * a + (d & 0x00FF00FFu) * ia);
  // The source alpha enters as 255, not a, because it is multiplied by a here. Over an opaque
  // pixel that makes 255 * a + 255 * (255 - a), which stays 255.
  uint32_t ag = Div255Lanes(((0xFFu << 16) | g) * a + ((d >> 8) & 0x00FF00FFu) * ia);
  return (ag << 8) | rb;
}

// First pixel index whose centre is at or after edge e.
inline int FirstCentre(float e) { return static_cast<int>(std::ceil(e - 0.5f)); }

// Allows a thousandth of a pixel of float noise between corners meant to share an edge.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f; }
// Tighter than Near because these coordinates are normalised: 1e-5 across 2048 texels is about
// 0.02 of a texel.
bool NearUv(float a, float b) { return std::fabs(a - b) <= 1e-5f; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

#if defined(__SSE2__)
// x * t / 255 for eight 16-bit lanes of bytes, rounded.
inline __m128i Mul255x8(__m128i x, __m128i t) {
  // Same rounding as Mul255. Products pass 32767, so the shifts must be the logical, unsigned
  // ones.
  __m128i p = _mm_add_epi16(_mm_mullo_epi16(x, t), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), 8);
}

// Two pixels (as 16-bit lanes b g r a b g r a) over two destination pixels.
template <bool kColored, bool kFaded>
inline __m128i Over2(__m128i s, __m128i d, __m128i tint) {
  // With only one flag set, the other tint lanes hold 255, which Mul255x8 leaves unchanged.
  if constexpr (kColored || kFaded) s = Mul255x8(s, tint);
  // Copies each pixel's alpha, its fourth lane, over all four of its lanes.
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  // The source's alpha lane becomes 255 so that the result's alpha is a + d.a * (1 - a).
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  s = _mm_or_si128(_mm_and_si128(s, colourLanes), alphaLane);
  __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  // The two weights add to 255, so the sum is at most 65025 and fits an unsigned 16-bit lane.
  // Alpha 0 returns the destination exactly and alpha 255 the source, so mixed pixels need no
  // special case.
  __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia));
  sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
}

// Four pixels at a time; returns how many of the row's n it did.
template <bool kColored, bool kFaded>
int BlendRow4(uint32_t* drow, const uint32_t* srow, const int* cols, int n, SDL_Color tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // When the last column is n - 1 past the first, as with 3, 4, 5, 6, the texels are loaded in one
  // go. A mirrored row runs downwards, fails the test and is gathered texel by texel. Testing n
  // first keeps cols[n - 1] in range.
  const bool contiguous = n > 0 && cols[n - 1] - cols[0] == n - 1;
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    __m128i s = contiguous ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(srow + cols[k]))
                           : _mm_set_epi32(static_cast<int>(srow[cols[k + 3]]), static_cast<int>(srow[cols[k + 2]]),
                                           static_cast<int>(srow[cols[k + 1]]), static_cast<int>(srow[cols[k]]));
    __m128i alpha = _mm_and_si128(s, alphaBits);
    int transparent = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
    // Four fully transparent texels leave the destination as it is, so it is not even read.
    if (transparent == 0xFFFF) continue;
    if constexpr (!kColored && !kFaded) {
      // Four opaque texels can be stored as they are, but only untinted: a tint would still have
      // to change their colour or alpha.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + k), s);
        continue;
      }
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(drow + k));
    // Bytes widen to 16 bits to hold the products: lo takes pixels 0 and 1, hi takes 2 and 3, and
    // the pack puts them back in that order.
    __m128i lo = Over2<kColored, kFaded>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), t);
    __m128i hi = Over2<kColored, kFaded>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), t);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + k), _mm_packus_epi16(lo, hi));
  }
  // A multiple of four; the caller blends the remaining zero to three pixels.
  return k;
}
#endif

// The texture columns a span of pixels samples (see Blend).
struct Columns {
  // When false, only c0 is set. The pointers borrow Blend's scratch vectors, with one entry per
  // covered column, and last no longer than that call.
  bool bilinear = false;
  const int* c0 = nullptr;          // nearest: the texel; bilinear: the left one
  const int* c1 = nullptr;          // bilinear: the right one
  const uint32_t* wx = nullptr;     // bilinear: weight of the right one, 0..256
  const int* identity = nullptr;    // 0, 1, 2... (the resampled line is read in order)
  uint32_t* line = nullptr;         // bilinear: one resampled row
};

// a + (b - a) * w / 256 for each channel of two packed pixels.
inline uint32_t Lerp2(uint32_t a, uint32_t b, uint32_t w) {
  // w may be the full 256, which gives b exactly. A lane reaches at most 255 * 256 = 65280, so it
  // cannot spill. With w = 64, 100 and 200 give (19200 + 12800) / 256 = 125.
  const uint32_t iw = 256 - w;
  uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  // Alpha and green were shifted down before the multiplication, so their results already sit in
  // the high bytes; the mask only drops the fractions.
  uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

template <bool kColored, bool kFaded, class TexelY>
void BlendTexture(const Pixels& dst, const Pixels& src, int ix0, int ix1, int iy0, int iy1, const Columns& cs,
                  const TexelY& texelY, SDL_Color tint) {
  // Each row is first reduced to a line of texels plus the columns to read from it, either the
  // texture's own row or one resampled into cs.line, so a single blending loop serves both modes.
  const uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
  const int n = ix1 - ix0;
  for (int j = iy0; j < iy1; ++j) {
    float y = texelY(j);
    const uint32_t* srow;
    const int* cols;
    if (cs.bilinear) {
      // Texel centres lie at halves, hence the shift. For y = 2.75, sy is 2.25, so row 2 counts
      // 192 / 256 and row 3 counts 64 / 256.
      float sy = y - 0.5f, fl = std::floor(sy);
      int y0 = static_cast<int>(fl);
      uint32_t wy = static_cast<uint32_t>((sy - fl) * 256.f + 0.5f);
      // Clamping repeats the border row. At y = 0.2, y0 is -1 and both rows become row 0.
      const uint32_t* r0 = src.data + static_cast<size_t>(std::clamp(y0, 0, src.h - 1)) * src.pitch;
      const uint32_t* r1 = src.data + static_cast<size_t>(std::clamp(y0 + 1, 0, src.h - 1)) * src.pitch;
      int k = 0;
#if defined(__SSE2__)
      const __m128i zero = _mm_setzero_si128();
      // The low four lanes weigh the upper row and the high four the lower row, so one
      // multiplication does the vertical step for both.
      const __m128i wv = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wy)), _mm_set1_epi16(static_cast<short>(wy)));
      for (; k < n; ++k) {
        const int a = cs.c0[k], b = cs.c1[k];
        const short w = static_cast<short>(cs.wx[k]);
        const __m128i wh = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - w)), _mm_set1_epi16(w));
        // [left, right] of the upper row and of the lower one, as 16-bit lanes.
        __m128i up = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r0[a])),
                                                          _mm_cvtsi32_si128(static_cast<int>(r0[b]))), zero);
        __m128i lo = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r1[a])),
                                                          _mm_cvtsi32_si128(static_cast<int>(r1[b]))), zero);
        // Products peak at 65280, which still fits an unsigned lane.
        up = _mm_mullo_epi16(up, wh);
        lo = _mm_mullo_epi16(lo, wh);
        // Shifting by eight bytes brings the right texel over the left one, so the add completes
        // the horizontal mix in the low half. It drops the fraction just as Lerp2 does.
        up = _mm_srli_epi16(_mm_add_epi16(up, _mm_srli_si128(up, 8)), 8);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_si128(lo, 8)), 8);
        __m128i v = _mm_mullo_epi16(_mm_unpacklo_epi64(up, lo), wv);
        v = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8);
        cs.line[k] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, zero)));
      }
#endif
      // With SSE2 the loop above has already taken k to n, so this does work only in builds
      // without it.
      for (; k < n; ++k) {
        uint32_t top = Lerp2(r0[cs.c0[k]], r0[cs.c1[k]], cs.wx[k]);
        uint32_t bottom = Lerp2(r1[cs.c0[k]], r1[cs.c1[k]], cs.wx[k]);
        cs.line[k] = Lerp2(top, bottom, wy);
      }
      srow = cs.line;
      cols = cs.identity;
    } else {
      // The floor gives the texel holding the sample point; the clamp keeps float error at the
      // border inside the texture.
      int ty = std::clamp(static_cast<int>(std::floor(y)), 0, src.h - 1);
      srow = src.data + static_cast<size_t>(ty) * src.pitch;
      cols = cs.c0;
    }
    uint32_t* drow = dst.data + static_cast<size_t>(j) * dst.pitch + ix0;
    int k = 0;
#if defined(__SSE2__)
    k = BlendRow4<kColored, kFaded>(drow, srow, cols, n, tint);
#endif
    for (; k < n; ++k) {
      uint32_t s = srow[cols[k]];
      uint32_t a = s >> 24;
      // Fading comes before the zero test because a faint texel can round away: alpha 1 under a
      // tint alpha of 100 becomes 0 and is skipped.
      if constexpr (kFaded) a = Mul255(a, ta);
      if (a == 0) continue;
      uint32_t r = (s >> 16) & 255u, g = (s >> 8) & 255u, b = s & 255u;
      if constexpr (kColored) {
        r = Mul255(r, tr);
        g = Mul255(g, tg);
        b = Mul255(b, tb);
      }
      // Over expects alpha 1 to 254, so opaque pixels are written directly and zero was skipped
      // above.
      if (a == 255) {
        drow[k] = 0xFF000000u | (r << 16) | (g << 8) | b;
        continue;
      }
      drow[k] = Over(drow[k], r, g, b, a);
    }
  }
}

}  // namespace

// One running tally for the whole program. Blend only adds to it, and callers get a reference to
// the live counts, not a snapshot.
Counts& Stats() {
  static Counts c;
  return c;
}

// The order matters: edges are sorted, clipped and rounded to pixels before anything is drawn, and
// the later steps rely on a range that is not empty.
void Blend(const Pixels& dst, const SDL_Rect& clip, const Pixels* src, const Quad& quad, SDL_Color tint) {
  if (!dst.data || tint.a == 0) return;
  Quad q = quad;
  // Texture coordinates swap along with the edges, so a rectangle given backwards keeps its
  // picture the right way round on screen.
  if (q.x1 < q.x0) { std::swap(q.x0, q.x1); std::swap(q.u0, q.u1); }
  if (q.y1 < q.y0) { std::swap(q.y0, q.y1); std::swap(q.v0, q.v1); }
  // Written as a negated test so that NaN sizes are refused too. It also keeps the later divisions
  // by width and height away from zero.
  if (!(q.x1 - q.x0 > 1e-6f) || !(q.y1 - q.y0 > 1e-6f)) return;
  int cx0 = std::max(0, clip.x), cy0 = std::max(0, clip.y);
  int cx1 = std::min(dst.w, clip.x + clip.w), cy1 = std::min(dst.h, clip.y + clip.h);
  // Pixel centres inside the rectangle, within the clip (the float bounds keep huge
  // coordinates from overflowing the integers).
  float fx0 = std::max(q.x0, static_cast<float>(cx0)), fx1 = std::min(q.x1, static_cast<float>(cx1) + 1.f);
  // The upper bound is one past the clip; the integer min below trims the extra pixel.
  float fy0 = std::max(q.y0, static_cast<float>(cy0)), fy1 = std::min(q.y1, static_cast<float>(cy1) + 1.f);
  if (fx0 >= fx1 || fy0 >= fy1) return;
  // An edge pair of 2.5 and 5.5 gives pixels 2, 3 and 4, and a neighbour starting at 5.5 begins at
  // pixel 5.
  int ix0 = std::max(cx0, FirstCentre(fx0)), ix1 = std::min(cx1, FirstCentre(fx1));
  int iy0 = std::max(cy0, FirstCentre(fy0)), iy1 = std::min(cy1, FirstCentre(fy1));
  if (ix0 >= ix1 || iy0 >= iy1) return;

  const uint64_t area = static_cast<uint64_t>(ix1 - ix0) * static_cast<uint64_t>(iy1 - iy0);
  if (!src) {
    Stats().solid += area;
    const uint32_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
    const uint32_t solid = 0xFF000000u | (r << 16) | (g << 8) | b;
    for (int j = iy0; j < iy1; ++j) {
      uint32_t* row = dst.data + static_cast<size_t>(j) * dst.pitch;
      // An opaque fill overwrites and never reads the destination.
      if (a == 255) std::fill(row + ix0, row + ix1, solid);
      else {
        int i = ix0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i s2 = _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g),
                                         static_cast<short>(b), static_cast<short>(a), static_cast<short>(r),
                                         static_cast<short>(g), static_cast<short>(b));
        for (; i + 4 <= ix1; i += 4) {
          __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
          // s2 is passed again only to fill the tint parameter, which both false flags leave
          // unread.
          __m128i lo = Over2<false, false>(s2, _mm_unpacklo_epi8(d, zero), s2);
          __m128i hi = Over2<false, false>(s2, _mm_unpackhi_epi8(d, zero), s2);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < ix1; ++i) row[i] = Over(row[i], r, g, b, a);
      }
    }
    return;
  }
  if (!src->data || src->w <= 0 || src->h <= 0) return;

  // Where each covered pixel column samples the texture, worked out once for every row: the
  // texel itself when texels and pixels line up one to one, else the two texels around the
  // pixel's centre and the weight between them (bilinear, as SDL's linear scale mode).
  const float uScale = (q.u1 - q.u0) / (q.x1 - q.x0), vScale = (q.v1 - q.v0) / (q.y1 - q.y0);
  // Measured from the quad's own edge, not the clipped one, so clipping never shifts the picture.
  // With x0 = 10, a width of 20 and 40 texels over u 0 to 1, pixel 10 samples at 0.5 / 20 * 40 =
  // 1.0.
  auto texelX = [&](int i) { return (q.u0 + (static_cast<float>(i) + 0.5f - q.x0) * uScale) * static_cast<float>(src->w); };
  auto texelY = [&](int j) { return (q.v0 + (static_cast<float>(j) + 0.5f - q.y0) * vScale) * static_cast<float>(src->h); };
  // One texel a pixel (drifting by less than half a texel over the span, as a texture made
  // for the drawn size is): sampled as it is, which also keeps it as sharp as it was made.
  auto oneToOne = [](float step, int span) { return std::fabs(std::fabs(step) - 1.f) * static_cast<float>(span) < 0.5f; };
  // Texels moved per pixel; negative when the texture is mirrored.
  const float uStep = uScale * static_cast<float>(src->w), vStep = vScale * static_cast<float>(src->h);
  Columns cols;
  // Both axes must line up, or the whole quad is resampled. Over 100 pixels a step of 1.004 drifts
  // 0.4 texel and is copied, while 1.01 drifts a whole texel and is not.
  cols.bilinear = !(oneToOne(uStep, ix1 - ix0) && oneToOne(vStep, iy1 - iy0));
  // A stretched part of one colour (the middle of a nine-slice panel, say) is a solid fill.
  if (std::fabs(uStep) < 1.f && std::fabs(vStep) < 1.f) {
    auto span = [](float a, float b, int size) {
      // Covers every texel that bilinear sampling would touch: samples from 2.25 to 3.75 read
      // texels 1 to 4. Taking min and max makes it hold for mirrored quads as well.
      int lo = static_cast<int>(std::floor(std::min(a, b) - 0.5f)), hi = static_cast<int>(std::floor(std::max(a, b) + 0.5f));
      return std::pair{std::clamp(lo, 0, size - 1), std::clamp(hi, 0, size - 1)};
    };
    auto [tx0, tx1] = span(texelX(ix0), texelX(ix1 - 1), src->w);
    auto [ty0, ty1] = span(texelY(iy0), texelY(iy1 - 1), src->h);
    // Limits the scan, so that testing for one colour stays cheap on large sources.
    if ((tx1 - tx0 + 1) * (ty1 - ty0 + 1) <= 4096) {
      const uint32_t first = src->data[static_cast<size_t>(ty0) * src->pitch + tx0];
      bool uniform = true;
      for (int y = ty0; y <= ty1 && uniform; ++y)
        for (int x = tx0; x <= tx1; ++x)
          if (src->data[static_cast<size_t>(y) * src->pitch + x] != first) { uniform = false; break; }
      if (uniform) {
        // The tint is folded into the colour here, because the solid path applies no further
        // modulation.
        SDL_Color c{static_cast<Uint8>(Mul255((first >> 16) & 255u, tint.r)), static_cast<Uint8>(Mul255((first >> 8) & 255u, tint.g)),
                    static_cast<Uint8>(Mul255(first & 255u, tint.b)), static_cast<Uint8>(Mul255(first >> 24, tint.a))};
        // With a null source the nested call ends in the solid branch, so it goes one level deep
        // and its pixels count as solid.
        Blend(dst, clip, nullptr, q, c);
        return;
      }
    }
  }
  const size_t n = static_cast<size_t>(ix1 - ix0);
  // Kept between calls to spare allocations, one set per thread. The nested call above has
  // returned before they are filled, so it cannot disturb them.
  thread_local std::vector<int> c0, c1, identity;
  thread_local std::vector<uint32_t> wx, line;
  c0.resize(n);
  for (int i = ix0; i < ix1; ++i) {
    float x = texelX(i);
    size_t k = static_cast<size_t>(i - ix0);
    if (!cols.bilinear) {
      c0[k] = std::clamp(static_cast<int>(std::floor(x)), 0, src->w - 1);
      continue;
    }
    c1.resize(n);
    wx.resize(n);
    float sx = x - 0.5f, fl = std::floor(sx);
    int x0 = static_cast<int>(fl);
    // Rounds to 0..256; a fraction of 0.999 gives 256, wholly the right-hand texel.
    wx[k] = static_cast<uint32_t>((sx - fl) * 256.f + 0.5f);
    c0[k] = std::clamp(x0, 0, src->w - 1);
    c1[k] = std::clamp(x0 + 1, 0, src->w - 1);
  }
  if (cols.bilinear) {
    identity.resize(n);
    line.resize(n);
    for (size_t k = 0; k < n; ++k) identity[k] = static_cast<int>(k);
    // Pointers are taken only after the last resize, since growing a vector may move its storage.
    cols.c1 = c1.data();
    cols.wx = wx.data();
    cols.identity = identity.data();
    cols.line = line.data();
  }
  cols.c0 = c0.data();
  (cols.bilinear ? Stats().resampled : Stats().copied) += area;
  // White and opaque parts of the tint change nothing, so the matching instantiation leaves their
  // multiplications out of the inner loops.
  bool colored = tint.r != 255 || tint.g != 255 || tint.b != 255;
  bool faded = tint.a != 255;
  if (colored && faded) BlendTexture<true, true>(dst, *src, ix0, ix1, iy0, iy1, cols, texelY, tint);
  else if (colored) BlendTexture<true, false>(dst, *src, ix0, ix1, iy0, iy1, cols, texelY, tint);
  else if (faded) BlendTexture<false, true>(dst, *src, ix0, ix1, iy0, iy1, cols, texelY, tint);
  else BlendTexture<false, false>(dst, *src, ix0, ix1, iy0, iy1, cols, texelY, tint);
}

// dst must not overlap src, because source rows are read again after output has been written. An
// empty dst simply runs no loop, so its size is never divided by.
void Resample(const Pixels& src, const Pixels& dst) {
  if (!src.data || !dst.data || src.w <= 0 || src.h <= 0) return;
  for (int j = 0; j < dst.h; ++j) {
    // Lines up pixel centres. Scaling 2 rows to 4, row 0 samples at -0.25 and clamps to source row
    // 0, while row 1 samples at 0.25 and takes a quarter of source row 1.
    float sy = (static_cast<float>(j) + 0.5f) * static_cast<float>(src.h) / static_cast<float>(dst.h) - 0.5f;
    float fy = std::floor(sy);
    int y0 = static_cast<int>(fy);
    uint32_t wy = static_cast<uint32_t>((sy - fy) * 256.f + 0.5f);
    const uint32_t* r0 = src.data + static_cast<size_t>(std::clamp(y0, 0, src.h - 1)) * src.pitch;
    const uint32_t* r1 = src.data + static_cast<size_t>(std::clamp(y0 + 1, 0, src.h - 1)) * src.pitch;
    uint32_t* out = dst.data + static_cast<size_t>(j) * dst.pitch;
    for (int i = 0; i < dst.w; ++i) {
      float sx = (static_cast<float>(i) + 0.5f) * static_cast<float>(src.w) / static_cast<float>(dst.w) - 0.5f;
      float fx = std::floor(sx);
      int x0 = static_cast<int>(fx);
      uint32_t wx = static_cast<uint32_t>((sx - fx) * 256.f + 0.5f);
      int a = std::clamp(x0, 0, src.w - 1), b = std::clamp(x0 + 1, 0, src.w - 1);
      out[i] = Lerp2(Lerp2(r0[a], r0[b], wx), Lerp2(r1[a], r1[b], wx), wy);
    }
  }
}

// idx must hold six entries. out and color are written only on success, so a caller can go on to
// another path after false.
bool AsQuad(const SDL_Vertex* v, int nv, const int* idx, Quad* out, SDL_Color* color) {
  int corners[4];
  int count = 0;
  for (int k = 0; k < 6; ++k) {
    int i = idx[k];
    // Checked before the index is used to read a vertex.
    if (i < 0 || i >= nv) return false;
    bool seen = false;
    for (int c = 0; c < count; ++c) seen = seen || corners[c] == i;
    if (!seen) {
      // Two triangles of a rectangle use four vertices between them; a fifth distinct index rules
      // it out, even if its position repeats another.
      if (count == 4) return false;
      corners[count++] = i;
    }
  }
  if (count != 4) return false;
  float x0 = v[corners[0]].position.x, x1 = x0, y0 = v[corners[0]].position.y, y1 = y0;
  for (int c : corners) {
    x0 = std::min(x0, v[c].position.x); x1 = std::max(x1, v[c].position.x);
    y0 = std::min(y0, v[c].position.y); y1 = std::max(y1, v[c].position.y);
  }
  if (!(x1 - x0 > 1e-3f) || !(y1 - y0 > 1e-3f)) return false;
  // Each corner of the rectangle exactly once, one colour, u following x and v following y.
  int mask = 0;
  float u[2] = {0, 0}, vv[2] = {0, 0};
  bool uSet[2] = {false, false}, vSet[2] = {false, false};
  for (int c : corners) {
    const SDL_Vertex& p = v[c];
    if (!SameColor(p.color, v[corners[0]].color)) return false;
    // -1 marks a vertex on neither side, which is what rotated or skewed shapes produce.
    int xi = Near(p.position.x, x0) ? 0 : Near(p.position.x, x1) ? 1 : -1;
    int yi = Near(p.position.y, y0) ? 0 : Near(p.position.y, y1) ? 1 : -1;
    if (xi < 0 || yi < 0) return false;
    // Top-left sets 1, top-right 2, bottom-left 4 and bottom-right 8. Two vertices at one corner
    // leave a bit unset, and the total misses 15.
    mask |= 1 << (yi * 2 + xi);
    // The two corners on one side must agree on u, and those on one row on v. A texture turned by
    // 90 degrees fails here, as Quad cannot express it.
    if (uSet[xi] && !NearUv(u[xi], p.tex_coord.x)) return false;
    if (vSet[yi] && !NearUv(vv[yi], p.tex_coord.y)) return false;
    u[xi] = p.tex_coord.x; uSet[xi] = true;
    vv[yi] = p.tex_coord.y; vSet[yi] = true;
  }
  if (mask != 15) return false;
  // The two triangles must split the rectangle along a diagonal, not both lie on one side.
  int shared = 0, sharedCorner[2] = {-1, -1};
  for (int a = 0; a < 3; ++a)
    for (int b = 3; b < 6; ++b)
      if (idx[a] == idx[b] && shared < 2) {
        // An index repeated inside a triangle would match twice; it counts as one shared corner.
        bool dup = shared == 1 && sharedCorner[0] == idx[a];
        if (!dup) sharedCorner[shared++] = idx[a];
      }
  if (shared != 2) return false;
  const SDL_Vertex& s0 = v[sharedCorner[0]];
  const SDL_Vertex& s1 = v[sharedCorner[1]];
  // For 0, 1, 2 and 2, 3, 0 the shared corners are 0 and 2. If they had the same x or y they would
  // form a side, and the triangles would overlap and leave part of the rectangle bare.
  if (Near(s0.position.x, s1.position.x) || Near(s0.position.y, s1.position.y)) return false;
  *out = Quad{x0, y0, x1, y1, u[0], vv[0], u[1], vv[1]};
  *color = v[corners[0]].color;
  return true;
}

}  // namespace tv::soft
