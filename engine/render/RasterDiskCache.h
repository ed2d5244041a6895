// Rasterised sprites kept between runs: one file a picture in a folder of the data folder,
// named by a hash of what was rasterised (the SVG text, or a shape and its parameters) and
// the pixel size, so a second start copies pixels from disk instead of rasterising again, and
// an edited SVG simply misses (its old files age out).
//
// The sprite atlas asks on a miss (Load) and hands over what it rasterised (Store). A file
// that is truncated, damaged, of another format version or of another picture is ignored,
// deleted and written anew by the next Store; nothing here throws or stops the game. The
// folder holds at most BudgetBytes(): past it, the files written longest ago are deleted.
// Without a folder (tests, tools) the cache is off. Safe to call from several threads.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace tv {

class RasterDiskCache {
 public:
  static RasterDiskCache& Instance();

  // The folder to keep files in (made when missing); empty turns the cache off.
  void SetFolder(const std::string& dir);
  bool Enabled() const { return enabled_.load(std::memory_order_acquire); }
  void SetBudgetBytes(size_t bytes);
  size_t BudgetBytes() const { return budget_; }

  // The key of a picture: what it was made from, and its pixel size.
  static uint64_t ContentHash(const std::string& content);
  // The file a picture is kept in (empty when the cache is off).
  std::string PathFor(uint64_t contentHash, int w, int h) const;

  // A new surface with the pixels kept for this picture (ARGB8888, the software renderer's
  // texture format), or null (not kept, or the file could not be trusted: then it is
  // deleted). The caller frees it.
  SDL_Surface* Load(uint64_t contentHash, int w, int h);
  // Keeps a copy of `surface` (a 32-bit surface; others are not kept), in ARGB8888.
  void Store(uint64_t contentHash, const SDL_Surface* surface);

  // Loads it, else makes it with `make` (a function giving a new surface or null) and stores
  // what was made.
  template <typename Make>
  SDL_Surface* LoadOrMake(const std::string& content, int w, int h, Make&& make) {
    if (!Enabled()) return make();
    const uint64_t key = ContentHash(content);
    if (SDL_Surface* s = Load(key, w, h)) return s;
    SDL_Surface* s = make();
    if (s && s->w == w && s->h == h) Store(key, s);
    return s;
  }

  // Bytes the folder's files take, as last counted (tests).
  size_t FolderBytes();
  // Loads that found a good file, files refused as damaged (tests and bench).
  size_t Hits() const { return hits_; }
  size_t Refused() const { return refused_; }

 private:
  RasterDiskCache() = default;
  void CountFolderLocked();
  void TrimLocked();

  std::mutex mu_;
  std::atomic<bool> enabled_{false};
  std::string folder_;
  size_t budget_ = 64u << 20;
  size_t folderBytes_ = 0;
  bool counted_ = false;
  size_t hits_ = 0, refused_ = 0;
};

}  // namespace tv
