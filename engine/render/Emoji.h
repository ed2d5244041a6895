// Colour emoji as pictures (sprites "emoji:🐱") and as part of text.
//
// Noto Color Emoji has a single bitmap strike: every glyph comes out 136x128 pixels whatever
// size is asked for, so emoji are rendered once at that size and scaled when drawn.
#pragma once
#include <cstddef>
#include <string>

typedef struct SDL_Surface SDL_Surface;

namespace tv {

// The full-colour strike image of an emoji (a ZWJ sequence, flag or keycap is one glyph):
// ARGB8888, straight alpha, 136x128 per glyph. The caller owns the surface (SDL_FreeSurface).
// nullptr for empty text, text the emoji font has no glyph for, or a missing font (logged).
SDL_Surface* RenderEmoji(const std::string& utf8Emoji);

// Scaled copy of a 32-bit surface with smooth filtering (tent filter in premultiplied space, so
// shrinking stays crisp and edges get no dark fringe). Result is ARGB8888, straight alpha,
// owned by the caller. nullptr if w or h is not positive.
SDL_Surface* ScaleSurfaceSmooth(SDL_Surface* src, int w, int h);

// Length in code points of the emoji sequence starting at text[i] (base, variation selector,
// skin tone, ZWJ joins, keycap, tag sequence, flag pair), or 0 if no emoji starts there.
// Only counts code points the emoji font can draw.
size_t EmojiSequenceLength(const std::u32string& text, size_t i);

// Internal strike cache shared with the text renderer: the cached image for utf8Emoji
// (nullptr as for RenderEmoji). Owned by the cache; valid until ClearEmojiCache().
SDL_Surface* CachedEmojiStrike(const std::string& utf8Emoji);
void ClearEmojiCache();

}  // namespace tv
