/*
 * Finds emoji in decoded text and turns them into pictures. EmojiSequenceLength measures the
 * sequence at a position, CachedEmojiStrike renders one sequence at the single strike size and
 * remembers it, and ScaleSurfaceSmooth resamples a surface to another size. The strike cache is
 * shared by the whole process and has no lock, so concurrent calls need outside synchronisation.
 */
#include "engine/render/Emoji.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Fonts.h"

namespace tv {

namespace {

constexpr size_t kMaxCachedStrikes = 256;

struct StrikeCache {
  // Owns the surfaces. The map keeps iterators into the list, which stay valid while other entries
  // are moved or removed.
  std::list<std::pair<std::string, SDL_Surface*>> lru;  // front = newest
  std::unordered_map<std::string, decltype(lru)::iterator> byText;
};

StrikeCache& Cache() {
  static StrikeCache* cache = new StrikeCache();  // never destroyed (see Fonts.cpp)
  return *cache;
}

TTF_Font* EmojiFont() { return Fonts::Get("regular", Fonts::kEmojiStrikePx, FontFace::Emoji); }

// Only a first sieve: the ranges also take in arrows and plain symbols, so EmojiSequenceLength
// goes on to ask the fonts.
bool IsPictographic(char32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) ||
         (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
         (cp >= 0x2190 && cp <= 0x21FF) || (cp >= 0x25A0 && cp <= 0x25FF) ||
         cp == 0x00A9 || cp == 0x00AE || cp == 0x203C || cp == 0x2049 || cp == 0x2122 ||
         cp == 0x2139 || cp == 0x2934 || cp == 0x2935 || cp == 0x3030 || cp == 0x303D ||
         cp == 0x3297 || cp == 0x3299;
}
bool IsRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }
bool IsSkinTone(char32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
bool IsTag(char32_t cp) { return cp >= 0xE0020 && cp <= 0xE007F; }

}  // namespace

// Counts code points, not bytes. Zero means no emoji starts at i, which is also the answer past
// the end or without an emoji font.
size_t EmojiSequenceLength(const std::u32string& text, size_t i) {
  if (i >= text.size()) return 0;
  TTF_Font* font = EmojiFont();
  if (!font) return 0;
  // Reading past the end gives 0, which matches none of the tests below, so lookahead needs no
  // bounds checks.
  const auto at = [&](size_t k) -> char32_t { return k < text.size() ? text[k] : 0; };
  const char32_t cp = text[i];
  size_t n = 0;
  if ((cp >= U'0' && cp <= U'9') || cp == U'#' || cp == U'*') {
    // Keycaps: 1️⃣ is "1", FE0F, 20E3 (the selector is sometimes left out).
    if (at(i + 1) == 0x20E3) n = 2;
    else if (at(i + 1) == 0xFE0F && at(i + 2) == 0x20E3) n = 3;
    return n;
  }
  // Must come before the pictographic test, whose 1F000-1FAFF range contains these letters: a lone
  // one would otherwise count as an emoji. Flags are taken in pairs, so four letters in a row make
  // two flags.
  if (IsRegionalIndicator(cp)) {
    return IsRegionalIndicator(at(i + 1)) && TTF_GlyphIsProvided32(font, cp) ? 2 : 0;
  }
  if (!IsPictographic(cp) || !TTF_GlyphIsProvided32(font, cp)) return 0;
  const char32_t next = at(i + 1);
  if (next == 0xFE0E) return 0;  // text presentation asked for
  if (cp < 0x1F000 && next != 0xFE0F && cp != 0x2B50 && cp != 0x2B55) {
    // Symbols from the older blocks are emoji only where the text fonts lack them.
    TTF_Font* latin = Fonts::Get("regular", 32, FontFace::Latin);
    if (latin && TTF_GlyphIsProvided32(latin, cp)) return 0;
  }
  n = 1;
  // Extends over modifiers and joined pictures: 1F468 200D 1F469 200D 1F467 grows n from 1 to 3 to
  // 5. A joiner with no pictograph after it is left out of the sequence.
  for (;;) {
    const char32_t c = at(i + n);
    if (c == 0xFE0F || IsSkinTone(c) || c == 0x20E3 || IsTag(c)) {
      ++n;
    } else if (c == 0x200D && IsPictographic(at(i + n + 1))) {
      n += 2;
    } else {
      break;
    }
  }
  return n;
}

// The cache keeps ownership: the caller must not free the strike, and the pointer lasts only until
// a later miss evicts it or ClearEmojiCache runs. Failures are not remembered, so they are tried
// again on each call.
SDL_Surface* CachedEmojiStrike(const std::string& utf8Emoji) {
  if (utf8Emoji.empty()) return nullptr;
  StrikeCache& c = Cache();
  auto it = c.byText.find(utf8Emoji);
  if (it != c.byText.end()) {
    // Moves the node to the front without copying it, so the iterator in the map still holds.
    c.lru.splice(c.lru.begin(), c.lru, it->second);
    return it->second->second;
  }
  TTF_Font* font = EmojiFont();
  if (!font) return nullptr;
  // Every base code point must be in the font, or the picture would hold empty boxes.
  for (char32_t cp : Utf8Decode(utf8Emoji)) {
    if (cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || IsTag(cp)) continue;
    if (!TTF_GlyphIsProvided32(font, cp)) return nullptr;
  }
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  // Zyyy is the ISO 15924 code for the common script, which suits symbols that belong to no single
  // writing system.
  TTF_SetFontScriptName(font, "Zyyy");
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, utf8Emoji.c_str(), SDL_Color{255, 255, 255, 255});
  if (!raw) {
    Log::Warning(std::string("[Emoji] cannot render emoji: ") + TTF_GetError());
    return nullptr;
  }
  SDL_Surface* strike = raw;
  if (raw->format->format != SDL_PIXELFORMAT_ARGB8888) {
    strike = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!strike) return nullptr;
  }
  SDL_SetSurfaceBlendMode(strike, SDL_BLENDMODE_BLEND);
  c.lru.emplace_front(utf8Emoji, strike);
  c.byText[utf8Emoji] = c.lru.begin();
  // The new strike sits at the front, so eviction from the back cannot free the one about to be
  // returned.
  while (c.lru.size() > kMaxCachedStrikes) {
    SDL_FreeSurface(c.lru.back().second);
    // Erase from the map first: the key is read from the list node that pop_back destroys.
    c.byText.erase(c.lru.back().first);
    c.lru.pop_back();
  }
  return strike;
}

void ClearEmojiCache() {
  StrikeCache& c = Cache();
  for (auto& e : c.lru) SDL_FreeSurface(e.second);
  c.lru.clear();
  c.byText.clear();
}

// The copy belongs to the caller and outlives eviction from the cache.
SDL_Surface* RenderEmoji(const std::string& utf8Emoji) {
  SDL_Surface* strike = CachedEmojiStrike(utf8Emoji);
  return strike ? SDL_DuplicateSurface(strike) : nullptr;
}

namespace {

struct Tap {
  int index;
  float weight;
};

// Tent filter taps along one axis: plain linear interpolation when enlarging, and a filter as
// wide as the shrink factor when reducing.
std::vector<std::vector<Tap>> Taps(int srcN, int dstN) {
  std::vector<std::vector<Tap>> taps(dstN);
  const float f = static_cast<float>(srcN) / static_cast<float>(dstN);
  const float r = std::max(1.0f, f);
  for (int x = 0; x < dstN; ++x) {
    // Maps pixel centres, not corners. Halving 8 pixels to 4 gives f = 2 and c = 0.5 for x = 0;
    // the taps -1..2 weigh 0.25, 0.75, 0.75, 0.25, then 0.125, 0.375, 0.375, 0.125 once
    // normalised.
    const float c = (static_cast<float>(x) + 0.5f) * f - 0.5f;
    const int lo = static_cast<int>(std::floor(c - r)) + 1;
    const int hi = static_cast<int>(std::ceil(c + r)) - 1;
    float sum = 0;
    for (int i = lo; i <= hi; ++i) {
      const float w = 1.0f - std::fabs(static_cast<float>(i) - c) / r;
      if (w <= 0) continue;
      // Taps beyond the edge repeat the border pixel, so one index can appear twice; the weights
      // simply add up.
      taps[x].push_back({std::clamp(i, 0, srcN - 1), w});
      sum += w;
    }
    if (taps[x].empty()) {
      taps[x].push_back({std::clamp(static_cast<int>(std::lround(c)), 0, srcN - 1), 1.0f});
      sum = 1.0f;
    }
    // With weights summing to 1, flat areas keep their value, at the borders too.
    for (Tap& t : taps[x]) t.weight /= sum;
  }
  return taps;
}

}  // namespace

// Filters rows first, then columns, and returns a new surface the caller must free. The source
// stays untouched; null or empty input gives null.
SDL_Surface* ScaleSurfaceSmooth(SDL_Surface* src, int w, int h) {
  if (!src || w <= 0 || h <= 0 || src->w <= 0 || src->h <= 0) return nullptr;
  SDL_Surface* in = src;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!in) return nullptr;
  }
  const int sw = in->w, sh = in->h;
  // Premultiplied floats, 4 per pixel: r g b a.
  std::vector<float> pre(static_cast<size_t>(sw) * sh * 4);
  SDL_LockSurface(in);
  for (int y = 0; y < sh; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(in->pixels) + y * in->pitch);
    for (int x = 0; x < sw; ++x) {
      const Uint32 p = row[x];
      // Colour is weighted by alpha so clear pixels do not tint the edges. Opaque white mixed
      // equally with transparent black gives 127.5 at alpha 0.5, which divides back to 255 instead
      // of grey.
      const float a = static_cast<float>(p >> 24) / 255.0f;
      float* o = &pre[(static_cast<size_t>(y) * sw + x) * 4];
      o[0] = static_cast<float>((p >> 16) & 255) * a;
      o[1] = static_cast<float>((p >> 8) & 255) * a;
      o[2] = static_cast<float>(p & 255) * a;
      o[3] = a;
    }
  }
  SDL_UnlockSurface(in);
  if (in != src) SDL_FreeSurface(in);

  const auto tx = Taps(sw, w);
  const auto ty = Taps(sh, h);
  // Already w wide but still sh tall, so the second pass steps through it by w.
  std::vector<float> mid(static_cast<size_t>(w) * sh * 4, 0.0f);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < w; ++x) {
      float* o = &mid[(static_cast<size_t>(y) * w + x) * 4];
      for (const Tap& t : tx[x]) {
        const float* p = &pre[(static_cast<size_t>(y) * sw + t.index) * 4];
        for (int k = 0; k < 4; ++k) o[k] += p[k] * t.weight;
      }
    }
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_LockSurface(out);
  for (int y = 0; y < h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : ty[y]) {
        const float* p = &mid[(static_cast<size_t>(t.index) * w + x) * 4];
        for (int k = 0; k < 4; ++k) acc[k] += p[k] * t.weight;
      }
      const float a = std::clamp(acc[3], 0.0f, 1.0f);
      Uint32 r = 0, g = 0, b = 0;
      // A fully clear pixel stays 0, avoiding a division by zero.
      if (a > 0) {
        // Clamping before the 0.5 is added caps the sum at 255.5, which truncates to 255 and
        // cannot spill into the next channel.
        r = static_cast<Uint32>(std::clamp(acc[0] / a, 0.0f, 255.0f) + 0.5f);
        g = static_cast<Uint32>(std::clamp(acc[1] / a, 0.0f, 255.0f) + 0.5f);
        b = static_cast<Uint32>(std::clamp(acc[2] / a, 0.0f, 255.0f) + 0.5f);
      }
      const Uint32 ai = static_cast<Uint32>(a * 255.0f + 0.5f);
      row[x] = (ai << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(out);
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
  return out;
}

}  // namespace tv
