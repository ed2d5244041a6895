// Sprites by name, rasterised at the size they are drawn and cached.
//
// Names:
//   "button", "sprites/button"   content/sprites/button.svg (or .png); sub-folders allowed,
//                                 ".." and absolute paths are refused
//   "emoji:🐱"                    a colour emoji (native 136x128)
//   "shape:rect"                  white shapes generated with anti-aliased edges (native 100x100),
//   "shape:rounded:R"             tint them with the drawing colour. R is the corner radius in
//                                 units of the native 100x100 shape, i.e. a percentage of the
//                                 shorter side (0..50); with "|slice:R" the corners keep a radius
//                                 of R canvas units at any size
//   "shape:circle"                an ellipse filling the rect
//   "shape:ring:T"                T = ring thickness as a fraction of the radius (0..1]
//   "shape:polygon:N"             regular N-gon (3..64), first vertex at the top
//   "shape:triangle"              pointing up
//   "shape:star:N[:K]"            N points, inner radius K times the outer (default 0.45)
// Any name may end in "|slice:B" or "|slice:L,B,R,T": a nine-slice border in native units.
//
// SVGs and shapes are rasterised for the requested pixel size rounded up to a bucket
// (steps of 1.25x), so a tween that resizes a sprite re-rasterises only now and then;
// the cache is least-recently-used with a byte budget. PNG and emoji textures are made once.
// A missing sprite logs once and gives a magenta placeholder; nothing here throws.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Draw.h"

namespace tv {

struct SpriteInfo {
  bool found = false;       // false: the name names nothing (the placeholder is drawn)
  Vec2 nativeSize{100, 100};
  SliceBorder border;       // in native units; Empty() when none was given
};

struct SpriteTexture {
  SDL_Texture* texture = nullptr;  // owned by the atlas; valid until the next Get or Clear
  int width = 0, height = 0;
  bool missing = false;
};

// One texture the atlas makes for a drawing request, described with everything it needs so
// that it can be made away from the main thread (engine/render/SpritePrefetch). Get and
// GetExact make theirs through the same steps (SpriteAtlas::Make), so a texture made ahead
// has the pixels of one made on the spot.
struct RasterJob {
  enum class Source { Svg, Shape, Png, Emoji };
  Source source = Source::Shape;
  std::string data;            // SVG text, PNG path or the emoji
  std::string shape;           // shapes: "rounded", "circle", ...
  float p1 = 0, p2 = 0;        // shape parameters
  std::string key;             // the texture asked for
  int w = 0, h = 0;            // its size (SVG: the bucket's or the exact size; PNG, emoji: native)
  // GetExact: when the source cannot be made at exactly w x h (an SVG that keeps its aspect,
  // PNG, emoji), the Get texture `baseKey` of bw x bh is made and resampled to w x h.
  bool exact = false;
  std::string baseKey;
  int bw = 0, bh = 0;
  // PNG and emoji go through libraries that are not safe off the main thread.
  uint64_t generation = 0;     // the atlas's content generation it was planned in
  bool MainThreadOnly() const { return source == Source::Png || source == Source::Emoji; }
};

// The pixel size an SVG's root element declares (width and height in plain pixels), as the
// rasteriser would make it at scale 1; false when it does not declare one that way.
bool SvgDeclaredSize(const std::string& svg, Vec2* out);

class SpriteAtlas {
 public:
  static SpriteAtlas& Instance();

  // The game's content root (engine/core/Paths.h), which holds sprites/.
  static void SetContentRoot(const std::string& dir);
  static std::string ContentRoot();

  // A texture of `name` good for drawing at wantW x wantH output pixels (aspect kept for
  // SVG and emoji; shapes are made at exactly the bucketed size). Needs the renderer.
  SpriteTexture Get(const std::string& name, float wantW, float wantH);
  // The same, made at exactly the rounded wantW x wantH (once, then cached) when the
  // renderer is the software one, so that a sprite at rest is copied one texel a pixel
  // instead of being resampled every frame. Elsewhere (a GPU scales for free) as Get.
  SpriteTexture GetExact(const std::string& name, float wantW, float wantH);
  // Native size and border, without drawing anything (works without a renderer).
  SpriteInfo Info(const std::string& name);
  bool Exists(const std::string& name) { return Info(name).found; }

  // What Get (exact false) or GetExact (exact true) would make for this request; false when
  // it is cached or offered already, or names nothing. (Where GetExact is Get, the Get job.)
  bool PlanJob(const std::string& name, float wantW, float wantH, bool exact, RasterJob* out);
  // Makes the pixels of a job: (key, surface) pairs, the caller owns the surfaces. Touches no
  // state of the atlas; safe on any thread for jobs that are not MainThreadOnly().
  static std::vector<std::pair<std::string, SDL_Surface*>> Make(const RasterJob& job);
  // Pixels made ahead, handed over from any thread; the atlas owns the surface from here. A
  // Get that misses takes them instead of rasterising, AdoptReady turns them into textures.
  // Pixels of a job planned before the last Clear are dropped (the content may have changed).
  void OfferReady(const std::string& key, SDL_Surface* surface, uint64_t generation);
  // Main thread: makes textures of offered pixels until `budgetMicros` have passed; how many.
  int AdoptReady(double budgetMicros);
  size_t ReadyCount() const;
  bool Cached(const std::string& key) const { return index_.count(key) > 0; }

  // A new frame: what it draws is kept whatever the budget says (textures handed out stay
  // valid to the end of the frame in which they were handed out).
  void BeginFrame() { ++frame_; }

  // Drops every texture (the renderer is going away) and every cached file.
  void Clear();
  void SetBudgetBytes(size_t bytes);
  size_t CachedBytes() const { return bytes_; }
  size_t CachedTextures() const { return lru_.size(); }
  // How many rasterisations / texture creations happened (tests and bench).
  size_t RasterCount() const { return rasterCount_; }
  // How many textures came from pixels made ahead.
  size_t AdoptedCount() const { return adoptedCount_; }

  // Smallest bucket size >= px (buckets grow by 1.25x from 8 px).
  static int BucketSize(float px);
  // Splits "base|slice:..." into its base name and border; false when the suffix is malformed.
  static bool ParseName(const std::string& name, std::string* base, SliceBorder* border);

 private:
  SpriteAtlas() = default;
  ~SpriteAtlas();
  enum class Kind { Missing, Svg, Png, Emoji, Shape };
  struct Source {
    Kind kind = Kind::Missing;
    std::string path;          // file sprites
    std::string data;          // svg text, kept for re-rasterising
    std::string shape;         // "rounded", "circle", ...
    float p1 = 0, p2 = 0;      // shape parameters
    Vec2 nativeSize{100, 100};
  };
  struct Entry {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    size_t bytes = 0;
    uint64_t frame = 0;  // the last frame that used it
  };
  const Source& Resolve(const std::string& base);
  // The job of Get(base..., wantW, wantH) for a source that was found.
  static RasterJob JobFor(const Source& src, const std::string& base, float wantW, float wantH);
  SpriteTexture Lookup(const std::string& key);
  SpriteTexture Insert(const std::string& key, SDL_Surface* surface, bool adopted = false);  // frees surface
  SpriteTexture Made(const RasterJob& job);  // a miss: pixels made ahead, or made now
  bool TakeReady(const std::string& key, SDL_Surface** out);
  bool EnsureOwner();
  SpriteTexture Placeholder();
  void Evict();
  void LogMissingOnce(const std::string& name, const std::string& why);

  std::unordered_map<std::string, Source> sources_;
  std::string sourcesRoot_;
  std::list<Entry> lru_;  // front = most recent
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::unordered_set<std::string> loggedMissing_;
  size_t bytes_ = 0;
  size_t budget_ = 40u << 20;  // some twenty screens of 540x960; a level and the UI need a few
  size_t rasterCount_ = 0;
  size_t adoptedCount_ = 0;
  uint64_t frame_ = 0;
  uint64_t generation_ = 1;  // guarded by readyMu_; grows at every Clear
  mutable std::mutex readyMu_;
  std::unordered_map<std::string, SDL_Surface*> ready_;  // guarded by readyMu_
  SDL_Renderer* owner_ = nullptr;  // renderer the textures belong to
};

// Renders a shape ("rect", "rounded", "circle", "ring", "polygon", "triangle", "star") into a
// new white-with-coverage RGBA surface of w x h. Null for an unknown shape.
SDL_Surface* RasterShape(const std::string& shape, float p1, float p2, int w, int h);

}  // namespace tv
