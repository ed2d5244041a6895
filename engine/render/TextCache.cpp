/*
 * Keeps textures of rendered text in a list ordered by last use, with a map from key to list node.
 * Get moves a hit to the front; on a miss it renders the text, uploads it, inserts it at the front
 * and trims from the back until the count and byte limits hold. The list, the map and the byte
 * total must change together. Nothing here locks, so calls have to come from one thread.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>

#include <cstdio>
#include <list>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Draw.h"

namespace tv::TextCache {

namespace {

struct Entry {
  // Kept in the node as well as in the map, so that an evicted entry can find its map record.
  std::string key;
  SDL_Renderer* renderer;
  SDL_Texture* texture;
  size_t bytes;  // its pixels (4 bytes each)
};

struct State {
  size_t capacity = 256;
  size_t budget = kDefaultBudgetBytes;
  size_t bytes = 0;  // pixels held by the textures in lru
  size_t builds = 0;
  std::list<Entry> lru;  // front = most recently used
  // List iterators stay valid while other nodes come, go or move, so they can be stored here.
  std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
};

State& S() {
  static State* state = new State();  // never destroyed: textures die with their renderer
  return *state;
}

// Six significant digits: values that differ only beyond that share a key. The closing bar keeps
// neighbouring numbers apart.
void AppendFloat(std::string* key, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g|", static_cast<double>(v));
  *key += buf;
}

std::string MakeKey(SDL_Renderer* renderer, const std::string& text, const TextStyle& st, int boxW, int boxH) {
  std::string key;
  key.reserve(text.size() + 128);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%p|%d|%d|", static_cast<void*>(renderer), boxW, boxH);
  key += buf;
  key += st.family;
  key += '|';
  std::snprintf(buf, sizeof buf, "%d|%d|%d|%d|%d|%d|%d|%d|%d|", st.sizePx, static_cast<int>(st.hAlign),
                static_cast<int>(st.vAlign), st.wrap, st.richText, st.bestFit, st.minSizePx, st.maxSizePx,
                static_cast<int>(st.direction));
  key += buf;
  AppendFloat(&key, st.lineSpacing);
  AppendFloat(&key, st.color.r);
  AppendFloat(&key, st.color.g);
  AppendFloat(&key, st.color.b);
  AppendFloat(&key, st.color.a);
  // The text goes last and unescaped; a '|' inside it cannot be taken for a separator, as no field
  // follows.
  key += text;
  return key;
}

// The list must not be empty. The node is popped last because its texture, size and key are read
// first.
void DropBack(State& s) {
  SDL_DestroyTexture(s.lru.back().texture);
  s.bytes -= s.lru.back().bytes;
  s.byKey.erase(s.lru.back().key);
  s.lru.pop_back();
}

// The most recently used texture always stays, so the text being drawn is never rebuilt twice.
void Trim(State& s) {
  while (s.lru.size() > s.capacity || (s.bytes > s.budget && s.lru.size() > 1)) DropBack(s);
}

size_t TextureBytes(SDL_Texture* texture) {
  int w = 0, h = 0;
  // A texture that cannot be queried weighs nothing in the budget but still counts towards the
  // capacity.
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
  return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

}  // namespace

SDL_Texture* Get(SDL_Renderer* renderer, const std::string& text, const TextStyle& style, int boxW, int boxH) {
  if (!renderer) return nullptr;
  State& s = S();
  const std::string key = MakeKey(renderer, text, style, boxW, boxH);
  auto it = s.byKey.find(key);
  if (it != s.byKey.end()) {
    // Relinks the node without copying it, so the iterator in byKey still points to it.
    s.lru.splice(s.lru.begin(), s.lru, it->second);
    return it->second->texture;
  }
  SDL_Surface* surface = RenderText(text, style, boxW, boxH);
  if (!surface) return nullptr;
  SDL_Texture* texture = CreateTexture(renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error(std::string("[Text] cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++s.builds;
  const size_t bytes = TextureBytes(texture);
  s.lru.push_front({key, renderer, texture, bytes});
  s.bytes += bytes;
  s.byKey[key] = s.lru.begin();
  // Runs after the insertion, with the new entry at the front, so eviction from the back cannot
  // reach the texture returned below.
  Trim(s);
  return texture;
}

void SetCapacity(size_t entries) {
  State& s = S();
  // A capacity of 0 would let Trim destroy the texture Get is about to return.
  s.capacity = entries < 1 ? 1 : entries;
  Trim(s);
}

size_t Capacity() { return S().capacity; }

void SetBudgetBytes(size_t bytes) {
  State& s = S();
  s.budget = bytes;
  Trim(s);
}

size_t BudgetBytes() { return S().budget; }
size_t Bytes() { return S().bytes; }
size_t Size() { return S().lru.size(); }
size_t BuildCount() { return S().builds; }

void Clear() {
  State& s = S();
  for (Entry& e : s.lru) SDL_DestroyTexture(e.texture);
  s.lru.clear();
  s.byKey.clear();
  s.bytes = 0;
}

void Clear(SDL_Renderer* renderer) {
  State& s = S();
  for (auto it = s.lru.begin(); it != s.lru.end();) {
    if (it->renderer == renderer) {
      SDL_DestroyTexture(it->texture);
      s.bytes -= it->bytes;
      s.byKey.erase(it->key);
      // The key was needed for the map, so the node goes only now; erase gives the next one to
      // visit.
      it = s.lru.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tv::TextCache
