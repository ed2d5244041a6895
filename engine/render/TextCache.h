// Rendered text as textures, keyed by everything that shapes the pixels, so an unchanged label
// is drawn from the same texture every frame instead of being laid out again.
#pragma once
#include <cstddef>
#include <string>

#include "engine/render/TextLayout.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace tv {

namespace TextCache {

// The texture of RenderText(text, style, boxW, boxH) made with this renderer (straight alpha,
// blend mode BLEND, linear scaling). Owned by the cache: draw with it this frame and ask again
// next frame (a lookup is cheap); it stays valid until evicted, Clear() or Clear(renderer).
// nullptr only if SDL cannot make the texture.
SDL_Texture* Get(SDL_Renderer* renderer, const std::string& text, const TextStyle& style, int boxW, int boxH);

// Most textures kept; the least recently used go first. Default 256.
void SetCapacity(size_t entries);
size_t Capacity();

// The pixels kept, at most (4 bytes a pixel): past it the least recently used textures go, all
// but the one just made. A level's texts and the panels over it take a few megabytes; what was
// kept beyond that were the texts of levels long left. Default 12 MB.
constexpr size_t kDefaultBudgetBytes = 12u << 20;
void SetBudgetBytes(size_t bytes);
size_t BudgetBytes();
size_t Bytes();
size_t Size();
// How many textures have been built since start (tests and the debug overlay read this).
size_t BuildCount();

// Destroys every texture (all renderers), or those of one renderer (call before destroying it).
void Clear();
void Clear(SDL_Renderer* renderer);

}  // namespace TextCache
}  // namespace tv
