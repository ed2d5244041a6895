/*
 * Keeps rasterised pictures as files, each a fixed header followed by tightly packed pixel rows.
 * Load accepts a file only if its length, header and pixel checksum all match the request, and
 * otherwise deletes it. Store writes through a temporary file and then trims the folder when the
 * running total passes the budget. One mutex covers the folder, the total and the file work, so a
 * slow disk holds up other threads' loads and stores too.
 */
#include "engine/render/RasterDiskCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

// Bumped whenever the rasterisers or the file layout change, so old files are refused.
constexpr char kMagic[8] = {'T', 'V', 'R', 'A', 'S', 'T', '0', '1'};
// Counting and trimming look only at this extension. A temporary file ends in ".tmp" plus numbers
// instead, so it is neither counted nor trimmed.
constexpr const char* kSuffix = ".px";
// Keeps sizes bounded: the largest picture is 8192 x 8192 x 4 bytes, 256 MiB, plus the header.
constexpr int kMaxSide = 8192;

// Written to disk as it lies in memory, so any change to the fields or their order changes the
// file layout and needs a new kMagic.
struct Header {
  char magic[8];
  uint32_t format;  // SDL pixel format of the rows
  uint32_t w, h;
  uint32_t reserved;
  uint64_t contentHash;
  uint64_t pixelSum;  // of the rows, to find a damaged file
};
static_assert(sizeof(Header) == 40);

// Takes the previous row's sum as h, which chains the rows into one value. The eight-byte grouping
// restarts with each row, so Load and Store must both feed it row by row. A row 3 pixels wide is
// 12 bytes: one step of eight, then four single bytes.
uint64_t PixelSum(const uint8_t* p, size_t n, uint64_t h) {
  // Eight bytes a step: a checksum, not a key, it only has to catch damage.
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, p + i, 8);
    h = (h ^ v) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

// Closes the file on every way out. Code that closes it earlier must set f to null, or it would be
// closed twice.
struct File {
  FILE* f = nullptr;
  explicit File(FILE* file) : f(file) {}
  ~File() {
    if (f) std::fclose(f);
  }
};

}  // namespace

RasterDiskCache& RasterDiskCache::Instance() {
  static RasterDiskCache cache;
  return cache;
}

void RasterDiskCache::SetFolder(const std::string& dir) {
  std::lock_guard<std::mutex> lock(mu_);
  folder_ = dir;
  counted_ = false;
  if (!dir.empty()) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
      Log::Warning("[Sprites] the picture cache folder " + dir + " cannot be made: " + ec.message());
      folder_.clear();
    }
  }
  // Enabled() reads this flag without the mutex, so the folder can still change after that check;
  // Load and Store therefore look at folder_ again under the lock.
  enabled_.store(!folder_.empty(), std::memory_order_release);
}

void RasterDiskCache::SetBudgetBytes(size_t bytes) {
  std::lock_guard<std::mutex> lock(mu_);
  budget_ = bytes;
  if (!folder_.empty()) TrimLocked();
}

uint64_t RasterDiskCache::ContentHash(const std::string& content) {
  uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
  for (unsigned char c : content) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// Takes no lock, because Load and Store call it while holding mu_, which cannot be locked twice.
// Hash 0xab at 32x16 gives "/00000000000000ab-32x16.px" after the folder.
std::string RasterDiskCache::PathFor(uint64_t contentHash, int w, int h) const {
  if (folder_.empty()) return {};
  char name[64];
  std::snprintf(name, sizeof name, "/%016llx-%dx%d%s", static_cast<unsigned long long>(contentHash), w, h, kSuffix);
  return folder_ + name;
}

SDL_Surface* RasterDiskCache::Load(uint64_t contentHash, int w, int h) {
  std::lock_guard<std::mutex> lock(mu_);
  if (folder_.empty() || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  const std::string path = PathFor(contentHash, w, h);
  File file(std::fopen(path.c_str(), "rb"));
  if (!file.f) return nullptr;  // not kept yet
  const size_t row = static_cast<size_t>(w) * 4;
  const size_t want = sizeof(Header) + row * h;
  SDL_Surface* s = nullptr;
  bool good = false;
  Header hd{};
  // The exact length is checked first, so a cut-off or overlong file fails before a surface is
  // made: a 2x3 picture must be 40 + 24 = 64 bytes.
  if (std::fseek(file.f, 0, SEEK_END) == 0 && std::ftell(file.f) == static_cast<long>(want) &&
      std::fseek(file.f, 0, SEEK_SET) == 0 && std::fread(&hd, sizeof hd, 1, file.f) == 1 &&
      std::memcmp(hd.magic, kMagic, sizeof kMagic) == 0 && hd.w == static_cast<uint32_t>(w) &&
      hd.h == static_cast<uint32_t>(h) && hd.contentHash == contentHash && SDL_BYTESPERPIXEL(hd.format) == 4 &&
      !SDL_ISPIXELFORMAT_INDEXED(hd.format)) {
    s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, hd.format);
    if (s) {
      uint64_t sum = 0xcbf29ce484222325ull;
      good = true;
      // Rows are read one at a time because the surface's pitch may be larger than the packed row
      // in the file.
      for (int y = 0; y < h && good; ++y) {
        uint8_t* dst = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        good = std::fread(dst, 1, row, file.f) == row;
        if (good) sum = PixelSum(dst, row, sum);
      }
      good = good && sum == hd.pixelSum;
    }
  }
  if (good) {
    ++hits_;
    return s;
  }
  if (s) SDL_FreeSurface(s);
  ++refused_;
  std::error_code ec;
  fs::remove(path, ec);  // made again and rewritten by the next Store
  // The removed file may be part of the running total, so the next Store counts the folder again.
  counted_ = false;
  return nullptr;
}

void RasterDiskCache::Store(uint64_t contentHash, const SDL_Surface* given) {
  // Surfaces that need locking are turned away because the pixels are read directly below.
  if (!given || !given->format || given->format->BytesPerPixel != 4 || SDL_MUSTLOCK(given)) return;
  const int w = given->w, h = given->h;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return;
  std::lock_guard<std::mutex> lock(mu_);
  if (folder_.empty()) return;
  // Kept in the software renderer's texture format, so a loaded picture becomes a texture
  // without a conversion (the same eight bits a channel: nothing is lost).
  SDL_Surface* converted = nullptr;
  // If the conversion fails, the given surface is written in its own format; the header records
  // that format and Load creates its surface from it.
  if (given->format->format != SDL_PIXELFORMAT_ARGB8888 && !SDL_ISPIXELFORMAT_INDEXED(given->format->format))
    converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(given), SDL_PIXELFORMAT_ARGB8888, 0);
  struct Free {
    SDL_Surface* s;
    ~Free() {
      if (s) SDL_FreeSurface(s);
    }
  } freeConverted{converted};
  const SDL_Surface* surface = converted ? converted : given;
  const size_t row = static_cast<size_t>(w) * 4;
  const size_t bytes = sizeof(Header) + row * h;
  // A picture larger than the whole budget could only be kept by breaking the limit.
  if (bytes > budget_) return;
  Header hd{};
  std::memcpy(hd.magic, kMagic, sizeof kMagic);
  hd.format = surface->format->format;
  hd.w = static_cast<uint32_t>(w);
  hd.h = static_cast<uint32_t>(h);
  hd.contentHash = contentHash;
  uint64_t sum = 0xcbf29ce484222325ull;
  for (int y = 0; y < h; ++y)
    sum = PixelSum(static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch, row, sum);
  hd.pixelSum = sum;

  // Written whole under a temporary name, then renamed: a reader never sees half a file.
  static std::atomic<unsigned> serial{0};
  const std::string path = PathFor(contentHash, w, h);
  // The process id separates processes sharing the folder, and the serial separates stores within
  // this one.
  const std::string tmp = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial++);
  bool ok = false;
  {
    File file(std::fopen(tmp.c_str(), "wb"));
    if (file.f) {
      ok = std::fwrite(&hd, sizeof hd, 1, file.f) == 1;
      for (int y = 0; y < h && ok; ++y)
        ok = std::fwrite(static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch, 1, row,
                         file.f) == row;
      // fclose comes first in the condition so that it runs even after a failed write. Its result
      // matters, since buffered bytes may reach the disk only here.
      ok = std::fclose(file.f) == 0 && ok;
      file.f = nullptr;
    }
  }
  std::error_code ec;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    fs::remove(tmp, ec);  // a full disk or no access: the game rasterises as before
    return;
  }
  if (!counted_) CountFolderLocked();
  folderBytes_ += bytes;
  if (folderBytes_ > budget_) TrimLocked();
}

size_t RasterDiskCache::FolderBytes() {
  std::lock_guard<std::mutex> lock(mu_);
  CountFolderLocked();
  return folderBytes_;
}

// The caller holds mu_. With no folder the iterator fails at once and the total is 0.
void RasterDiskCache::CountFolderLocked() {
  folderBytes_ = 0;
  counted_ = true;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == kSuffix) {
      std::error_code e2;
      const uintmax_t n = it->file_size(e2);
      if (!e2) folderBytes_ += static_cast<size_t>(n);
    }
}

// The caller holds mu_. The folder is listed afresh instead of relying on folderBytes_, so files
// added or removed by other processes are seen.
void RasterDiskCache::TrimLocked() {
  struct Item {
    fs::file_time_type when;
    fs::path path;
    size_t bytes;
  };
  std::vector<Item> items;
  size_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != kSuffix) continue;
    std::error_code e2, e3;
    const uintmax_t n = it->file_size(e2);
    const fs::file_time_type t = it->last_write_time(e3);
    if (e2 || e3) continue;
    items.push_back({t, it->path(), static_cast<size_t>(n)});
    total += static_cast<size_t>(n);
  }
  // Down to three quarters, oldest first, so the next few stores do not trim again.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.when < b.when; });
  // With the default 64 MiB budget this is 48 MiB.
  const size_t target = budget_ / 4 * 3;
  for (const Item& i : items) {
    if (total <= target) break;
    std::error_code e2;
    // Only files really removed are subtracted; one that cannot be deleted still counts, and the
    // loop moves on to the next oldest.
    if (fs::remove(i.path, e2)) total -= i.bytes;
  }
  folderBytes_ = total;
  counted_ = true;
}

}  // namespace tv
