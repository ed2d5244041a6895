/*
 * Turns sprite names into SDL textures and keeps them in a least-recently-used cache. A request is
 * parsed into a base name and border, the base is resolved to a Source, and JobFor turns that into
 * a RasterJob whose key names the texture. On a cache miss the pixels come from ready_, where
 * other threads may have left them, or from Make, and Insert uploads them. lru_, index_ and bytes_
 * change together and have no lock, so they belong to the drawing thread; only ready_ and
 * generation_ are shared, under readyMu_. Each texture belongs to owner_, and a change of renderer
 * empties the cache.
 */
#include "engine/render/SpriteAtlas.h"

#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Draw.h"
#include "engine/render/SoftBlit.h"
#include "engine/core/Paths.h"
#include "engine/core/Utf8.h"
#include "engine/render/Emoji.h"
#include "engine/render/RasterDiskCache.h"

namespace tv {

namespace {

// An empty file still counts as read and leaves *out empty; false means that the file could not be
// opened.
bool ReadFile(const std::string& path, std::string* out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  *out = ss.str();
  return true;
}

// The size test has to come first: the unsigned subtraction after it would wrap for a string
// shorter than the suffix.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A relative path below sprites/ with no way out of it.
bool SafeRelativePath(const std::string& p) {
  // The colon rules out drive prefixes such as "C:", and the backslash a second kind of separator
  // that the split on '/' below would not see.
  if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos || p.find(':') != std::string::npos) return false;
  std::stringstream ss(p);
  std::string part;
  while (std::getline(ss, part, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

// What a picture is made from, for the picture cache on disk (RasterDiskCache): the SVG
// text, or the shape and its parameters (with the shape rasteriser's version).
std::string SvgContent(const std::string& svg) { return "svg\n" + svg; }
// Gives for example "shape1:star:5.000000:0.400000". The size is not part of it, since LoadOrMake
// gets w and h separately. Pictures kept under an old prefix would still be found after a change
// to RasterShape's output, so the number in "shape1" has to change with it.
std::string ShapeContent(const std::string& shape, float p1, float p2) {
  return "shape1:" + shape + ":" + std::to_string(p1) + ":" + std::to_string(p2);
}

SDL_Surface* RasterSvg(const std::string& svg, int w, int h) {
  return RasterDiskCache::Instance().LoadOrMake(SvgContent(svg), w, h, [&]() -> SDL_Surface* {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return surf;
  });
}

// --- anti-aliased shapes -------------------------------------------------------------

float Coverage(float signedDist) { return Clamp01(0.5f - signedDist); }

// Projects p onto the line through a and b and clamps t to the segment, so beyond an end the
// distance is to that end point. The 1e-12 floor keeps two equal points from dividing by zero; t
// is then 0 and the distance is to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float t = Clamp01(Vec2::Dot(ap, ab) / std::max(ab.SqrLength(), 1e-12f));
  return (ap - ab * t).Length();
}

// The size comes from the nearest edge, the sign from counting how many edges a ray from p towards
// +x crosses: an odd count is inside, and negative.
float PolygonSignedDistance(Vec2 p, const std::vector<Vec2>& poly) {
  float d = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    d = std::min(d, SegmentDistance(p, poly[j], poly[i]));
    const Vec2& a = poly[i];
    const Vec2& b = poly[j];
    // The first test passes only when the edge's ends lie on different sides of p.y, so b.y - a.y
    // cannot be zero in the division. Its strict comparison also counts a vertex shared by two
    // edges consistently.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -d : d;
}

// Signed distance (pixels, approximate away from the edge) to an axis-aligned ellipse.
float EllipseSignedDistance(Vec2 p, Vec2 c, float rx, float ry) {
  // An ellipse without area is infinitely far away, so its coverage is 0. A ring of thickness 1
  // relies on this: its hole has radius 0 and nothing is cut out.
  if (rx <= 0 || ry <= 0) return 1e30f;
  Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
  float f = q.Length();
  // The centre has no gradient direction, so the division by f below is avoided and the shorter
  // radius is returned as the depth.
  if (f < 1e-6f) return -std::min(rx, ry);
  Vec2 g{q.x / rx, q.y / ry};
  float gl = g.Length() / f;
  // Divides the scaled distance by the length of its gradient to get back to pixels. With both
  // radii 10 and p 12 from the centre, f is 1.2 and gl is 0.1, which gives 2 pixels outside.
  return (f - 1.f) / std::max(gl, 1e-6f);
}

}  // namespace

SDL_Surface* RasterShape(const std::string& shape, float p1, float p2, int w, int h) {
  static const char* known[] = {"rect", "rounded", "circle", "ring", "polygon", "triangle", "star"};
  bool ok = false;
  // Resolve relies on this list: it calls RasterShape at 1x1 to learn whether a name is a shape,
  // so a new shape has to be added here to be found at all.
  for (const char* k : known) ok = ok || shape == k;
  if (!ok || w <= 0 || h <= 0) return nullptr;
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which the px[0] to px[3]
  // writes below depend on.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  Vec2 c{w * 0.5f, h * 0.5f};
  std::vector<Vec2> poly;
  if (shape == "triangle") {
    poly = {{w * 0.5f, 0.f}, {static_cast<float>(w), static_cast<float>(h)}, {0.f, static_cast<float>(h)}};
  } else if (shape == "polygon" || shape == "star") {
    // The bounds lie one step outside the useful range: 0 or less still selects the default count
    // below, and 65 still ends up as 64. Fractions are cut off, so 5.9 gives 5.
    int n = static_cast<int>(std::clamp(std::isfinite(p1) ? p1 : 0.f, -1.f, 65.f));  // clamped before the cast
    bool star = shape == "star";
    if (star) n = std::clamp(n <= 0 ? 5 : n, 2, 64);
    else n = std::clamp(n <= 0 ? 6 : n, 3, 64);
    float inner = star ? (p2 > 0 ? Clamp(p2, 0.05f, 1.f) : 0.45f) : 1.f;
    int count = star ? n * 2 : n;
    for (int i = 0; i < count; ++i) {
      // Angle 0 is straight up and the angle grows clockwise on a y-down surface. Scaling by c.x
      // and c.y stretches the figure to fill a rect that is not square.
      float a = 2.f * kPi * i / count;
      // A star has twice as many vertices as points, and the odd ones are pulled in to the inner
      // radius.
      float k = (star && (i % 2)) ? inner : 1.f;
      poly.push_back({c.x + std::sin(a) * c.x * k, c.y - std::cos(a) * c.y * k});
    }
  }
  float radius = 0;
  // p1 is a percentage of the shorter side: 25 on a 200x100 surface gives a radius of 25 pixels.
  // The cap at half that side keeps the corner arcs from overlapping.
  if (shape == "rounded") radius = std::min(Clamp(p1, 0.f, 50.f) / 100.f * std::min(w, h), std::min(w, h) * 0.5f);
  // The hole's radius as a fraction of the outer one: p1 = 0.3 leaves 0.7. A thickness of zero or
  // less selects 0.2.
  float ringInner = 1.f - Clamp(p1 > 0 ? p1 : 0.2f, 0.01f, 1.f);

  Uint8* pixels = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    Uint8* row = pixels + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      // Samples at the pixel centre, which is what makes a distance of 0 mean half coverage in
      // Coverage().
      Vec2 p{x + 0.5f, y + 0.5f};
      float cov = 1.f;
      if (shape == "rounded") {
        // q is measured from the centre of the nearest corner arc, using the symmetry of the four
        // quarters. Only where both parts are positive does the arc decide; elsewhere the straight
        // sides do.
        Vec2 q{std::fabs(p.x - c.x) - (c.x - radius), std::fabs(p.y - c.y) - (c.y - radius)};
        Vec2 qp{std::max(q.x, 0.f), std::max(q.y, 0.f)};
        cov = Coverage(qp.Length() + std::min(std::max(q.x, q.y), 0.f) - radius);
      } else if (shape == "circle") {
        cov = Coverage(EllipseSignedDistance(p, c, c.x, c.y));
      } else if (shape == "ring") {
        cov = Coverage(EllipseSignedDistance(p, c, c.x, c.y)) *
              (1.f - Coverage(EllipseSignedDistance(p, c, c.x * ringInner, c.y * ringInner)));
      } else if (!poly.empty()) {
        // "rect" reaches this chain with an empty poly and keeps its full coverage of 1, so its
        // edges are not softened.
        cov = Coverage(PolygonSignedDistance(p, poly));
      }
      Uint8* px = row + x * 4;
      // Colour stays white even where alpha is 0, so that linear filtering at the edge does not
      // blend in a dark fringe.
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<Uint8>(std::lround(cov * 255.f));
    }
  }
  return s;
}

namespace {

// A drawn shape, through the picture cache on disk.
SDL_Surface* RasterShapeKept(const std::string& shape, float p1, float p2, int w, int h) {
  return RasterDiskCache::Instance().LoadOrMake(ShapeContent(shape, p1, p2), w, h,
      [&] { return RasterShape(shape, p1, p2, w, h); });
}

}  // namespace

SpriteAtlas& SpriteAtlas::Instance() {
  static SpriteAtlas a;
  return a;
}

SpriteAtlas::~SpriteAtlas() {
  // Textures die with their renderer; at exit only forget them.
  for (auto& e : lru_) e.texture = nullptr;
}

// Drops nothing itself; Resolve notices the new root on its next call by comparing it with
// sourcesRoot_.
void SpriteAtlas::SetContentRoot(const std::string& dir) { tv::SetContentRoot(dir); }

std::string SpriteAtlas::ContentRoot() { return tv::ContentRoot(); }

// The steps run 8, 10, 13, 17, 22, 28, 35, 44, 55, 69, 87, 109 and so on, so 100 gives 109. Zero
// and negative sizes give 8, and larger requests stop at 4096.
int SpriteAtlas::BucketSize(float px) {
  int b = 8;
  while (b < px && b < 4096) b = static_cast<int>(std::ceil(b * 1.25f));
  return std::min(b, 4096);
}

// *base is filled in even when the result is false. "button|slice:12" gives a border of 12 on all
// four sides; with several slice options the last well-formed one counts, and one bad option makes
// the whole name malformed.
bool SpriteAtlas::ParseName(const std::string& name, std::string* base, SliceBorder* border) {
  size_t bar = name.find('|');
  *base = name.substr(0, bar);
  *border = SliceBorder{};
  bool ok = true;
  while (bar != std::string::npos) {
    size_t next = name.find('|', bar + 1);
    std::string opt = name.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    bar = next;
    if (opt.rfind("slice:", 0) != 0) { ok = false; continue; }
    std::vector<float> v;
    std::stringstream ss(opt.substr(6));
    std::string part;
    while (std::getline(ss, part, ',')) {
      char* end = nullptr;
      float f = std::strtof(part.c_str(), &end);
      // Written as a negated range test so that NaN, which fails every comparison, is refused
      // together with negative and huge numbers.
      if (part.empty() || end == part.c_str() || *end || !(f >= 0 && f <= 1e6f)) { ok = false; break; }
      v.push_back(f);
    }
    if (v.size() == 1) *border = {v[0], v[0], v[0], v[0]};
    else if (v.size() == 4) *border = {v[0], v[1], v[2], v[3]};
    else ok = false;
  }
  return ok;
}

void SpriteAtlas::LogMissingOnce(const std::string& name, const std::string& why) {
  // The full name is remembered, options included. Clear does not reset this set; only a change of
  // content root in Resolve does.
  if (loggedMissing_.insert(name).second) Log::Warning("[Render] sprite \"" + name + "\" " + why);
}

// Looks each base name up once and remembers the outcome, failures too, so a file added later is
// noticed only after Clear or a change of root. The reference stays good while other names are
// added, but not past a clearing of sources_.
const SpriteAtlas::Source& SpriteAtlas::Resolve(const std::string& base) {
  if (sourcesRoot_ != tv::ContentRoot()) {  // the content moved: forget what was found where
    sources_.clear();
    loggedMissing_.clear();
    sourcesRoot_ = tv::ContentRoot();
  }
  auto it = sources_.find(base);
  if (it != sources_.end()) return it->second;
  Source src;
  if (base.rfind("emoji:", 0) == 0) {
    src.data = base.substr(6);
    std::u32string cps = Utf8Decode(src.data);
    // One emoji sequence the font can draw, nothing else.
    if (!cps.empty() && EmojiSequenceLength(cps, 0) == cps.size()) {
      src.kind = Kind::Emoji;
      src.nativeSize = {136, 128};
    }
  } else if (base.rfind("shape:", 0) == 0) {
    std::vector<std::string> parts;
    std::stringstream ss(base.substr(6));
    std::string part;
    while (std::getline(ss, part, ':')) parts.push_back(part);
    if (!parts.empty()) {
      src.shape = parts[0];
      bool numbersOk = true;
      float* params[2] = {&src.p1, &src.p2};
      for (size_t i = 1; i < parts.size() && i <= 2; ++i) {
        char* end = nullptr;
        *params[i - 1] = std::strtof(parts[i].c_str(), &end);
        // A shape's numbers must be numbers; each shape clamps them to what it can draw.
        numbersOk = numbersOk && end != parts[i].c_str() && !*end && std::isfinite(*params[i - 1]);
      }
      // "shape:star:5:0.4" splits into three parts, the most a shape may have; a fourth leaves the
      // source Missing.
      if (numbersOk && parts.size() <= 3) {
        if (SDL_Surface* probe = RasterShape(src.shape, src.p1, src.p2, 1, 1)) {
          SDL_FreeSurface(probe);
          src.kind = Kind::Shape;
        }
      }
    }
  } else {
    std::string rel = base.rfind("sprites/", 0) == 0 ? base.substr(8) : base;
    if (SafeRelativePath(rel)) {
      std::string dir = ContentRoot() + "/sprites/";
      std::vector<std::string> candidates;
      // A name with an extension tries just that file. Without one the SVG is preferred, and a
      // `continue` below moves on to the PNG when the SVG cannot be read or rasterised.
      if (EndsWith(rel, ".svg") || EndsWith(rel, ".png")) candidates = {rel};
      else candidates = {rel + ".svg", rel + ".png"};
      for (const auto& c : candidates) {
        std::string path = dir + c;
        if (EndsWith(c, ".svg")) {
          if (!ReadFile(path, &src.data)) continue;
          if (!SvgDeclaredSize(src.data, &src.nativeSize)) {  // no plain size on the root: ask the rasteriser
            SDL_RWops* rw = SDL_RWFromConstMem(src.data.data(), static_cast<int>(src.data.size()));
            SDL_Surface* s = rw ? IMG_LoadSVG_RW(rw) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!s) continue;
            src.nativeSize = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
          }
          src.kind = Kind::Svg;
        } else {
          // The PNG is decoded here only to learn its size. Its pixels are dropped, and Make loads
          // the file again by path when a texture is wanted.
          SDL_Surface* s = IMG_Load(path.c_str());
          if (!s) continue;
          src.nativeSize = {static_cast<float>(s->w), static_cast<float>(s->h)};
          SDL_FreeSurface(s);
          src.kind = Kind::Png;
        }
        src.path = path;
        break;
      }
    }
  }
  return sources_.emplace(base, std::move(src)).first->second;
}

bool SvgDeclaredSize(const std::string& svg, Vec2* out) {
  size_t tag = svg.find("<svg");
  if (tag == std::string::npos) return false;
  size_t end = svg.find('>', tag);
  if (end == std::string::npos) return false;
  const std::string root = svg.substr(tag, end - tag);
  // A plain number of pixels ("200" or "200px"); anything else (percent, mm...) is left to
  // the rasteriser, which knows the units.
  auto attr = [&root](const char* name, float* v) {
    // The leading space keeps "stroke-width" from matching "width". An attribute after another
    // kind of white space is not found, which just hands the question to the rasteriser.
    std::string key = std::string(" ") + name + "=\"";
    size_t at = root.find(key);
    if (at == std::string::npos) return false;
    at += key.size();
    size_t close = root.find('"', at);
    if (close == std::string::npos) return false;
    std::string text = root.substr(at, close - at);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    *v = std::strtof(text.c_str(), nullptr);
    return *v > 0 && *v <= 16384;  // a sprite larger than any screen is a fault in the file
  };
  float w = 0, h = 0;
  if (!attr("width", &w) || !attr("height", &h)) return false;
  *out = {std::ceil(w), std::ceil(h)};  // the rasteriser makes whole pixels, rounding up
  return true;
}

// Never asks for a renderer. For a malformed suffix found is false while nativeSize is still the
// base's; a missing source reports the default 100x100.
SpriteInfo SpriteAtlas::Info(const std::string& name) {
  SpriteInfo info;
  std::string base;
  bool ok = ParseName(name, &base, &info.border);
  const Source& src = Resolve(base);
  info.found = ok && src.kind != Kind::Missing;
  info.nativeSize = src.nativeSize;
  return info;
}

SpriteTexture SpriteAtlas::Lookup(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return {};
  // Splicing moves the list node itself, so the iterators held in index_ stay valid. The frame
  // stamp next to it is what keeps Evict away from this texture for the rest of the frame.
  lru_.splice(lru_.begin(), lru_, it->second);
  Entry& e = *it->second;
  e.frame = frame_;
  return {e.texture, e.w, e.h, false};
}

// Consumes the surface on every path, failure included, so callers must not touch it afterwards.
// The key must not be cached yet: a second entry would take over index_, and evicting the older
// one would then erase the newer one's index.
SpriteTexture SpriteAtlas::Insert(const std::string& key, SDL_Surface* surface, bool adopted) {
  if (!surface) return {};
  SDL_Texture* tex = CreateTexture(owner_, surface);
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!tex) return {};
  ++(adopted ? adoptedCount_ : rasterCount_);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  Entry e{key, tex, w, h, static_cast<size_t>(w) * h * 4, frame_};
  bytes_ += e.bytes;
  lru_.push_front(std::move(e));
  index_[key] = lru_.begin();
  // The new entry carries the current frame, so this call cannot evict the texture about to be
  // returned.
  Evict();
  return {tex, w, h, false};
}

void SpriteAtlas::Evict() {
  // From the least recently used; what this frame has drawn is the most recent, so the walk
  // stops at the first entry of this frame and the frame keeps its textures over the budget.
  while (bytes_ > budget_ && !lru_.empty() && lru_.back().frame != frame_) {
    Entry& e = lru_.back();
    if (e.texture) SDL_DestroyTexture(e.texture);
    bytes_ -= e.bytes;
    index_.erase(e.key);
    lru_.pop_back();
  }
}

SpriteTexture SpriteAtlas::Placeholder() {
  SpriteTexture t = Lookup("#missing");
  if (!t.texture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        bool dark = ((x / 4) + (y / 4)) % 2;
        p[0] = dark ? 200 : 255;
        p[1] = 0;
        p[2] = dark ? 200 : 255;
        p[3] = 255;
      }
    t = Insert("#missing", s);
  }
  // Set on the returned copy, because Lookup and Insert report false; GetExact checks it so as not
  // to resample the placeholder.
  t.missing = true;
  return t;
}

bool SpriteAtlas::EnsureOwner() {
  SDL_Renderer* r = DrawTarget();
  if (!r) return false;
  if (r != owner_) {
    // Clear also raises generation_, so pixels planned under the previous renderer are refused.
    // The first renderer skips this, which keeps pixels offered before any texture was made.
    if (owner_) Clear();  // textures of another renderer
    owner_ = r;
  }
  return true;
}

RasterJob SpriteAtlas::JobFor(const Source& src, const std::string& base, float wantW, float wantH) {
  RasterJob job;
  if (wantW <= 0) wantW = src.nativeSize.x;
  if (wantH <= 0) wantH = src.nativeSize.y;
  switch (src.kind) {
    case Kind::Missing:
    case Kind::Png:
    case Kind::Emoji:
      job.source = src.kind == Kind::Png ? RasterJob::Source::Png : RasterJob::Source::Emoji;
      job.data = src.kind == Kind::Png ? src.path : src.data;
      job.key = base;
      job.w = static_cast<int>(src.nativeSize.x);
      job.h = static_cast<int>(src.nativeSize.y);
      break;
    case Kind::Svg: {
      float nmax = std::max(src.nativeSize.x, src.nativeSize.y);
      // The larger ratio makes the picture cover the request in both directions. Native 400x100
      // drawn at 200x30 gives scale 0.5 and a long side of 200, bucket 215, and so a job of 215x54
      // with the key "base@215".
      float scale = std::max(wantW / src.nativeSize.x, wantH / src.nativeSize.y);
      int bucket = BucketSize(scale * nmax);
      float s = bucket / nmax;
      job.source = RasterJob::Source::Svg;
      job.data = src.data;
      job.key = base + "@" + std::to_string(bucket);
      job.w = std::max(1, static_cast<int>(std::lround(src.nativeSize.x * s)));
      job.h = std::max(1, static_cast<int>(std::lround(src.nativeSize.y * s)));
      break;
    }
    case Kind::Shape:
      job.source = RasterJob::Source::Shape;
      job.shape = src.shape;
      job.p1 = src.p1;
      job.p2 = src.p2;
      // Each side has its own bucket, since shapes keep no aspect: 100x50 becomes 109x55, and both
      // numbers go into the key.
      job.w = BucketSize(wantW);
      job.h = BucketSize(wantH);
      job.key = base + "@" + std::to_string(job.w) + "x" + std::to_string(job.h);
      break;
  }
  return job;
}

namespace {

SDL_Surface* SizedSvg(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  return s;
}

// What GetExact makes without a Get texture: shapes, and SVG that fill w x h; else null.
SDL_Surface* MakeDirect(const RasterJob& job) {
  if (job.source == RasterJob::Source::Shape) return RasterShapeKept(job.shape, job.p1, job.p2, job.w, job.h);
  if (job.source != RasterJob::Source::Svg) return nullptr;
  SDL_Surface* s = SizedSvg(job.data, job.w, job.h);
  if (s && (s->w != job.w || s->h != job.h)) {  // the SVG kept its aspect: resampled instead
    SDL_FreeSurface(s);
    s = nullptr;
  }
  return s;
}

SDL_Surface* ResampleTo(const soft::Pixels& from, int w, int h) {
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (made) soft::Resample(from, soft::Pixels{static_cast<uint32_t*>(made->pixels), w, h, made->pitch / 4});
  return made;
}

}  // namespace

// Returns nothing on failure, one pair for a plain job, and up to two for an exact one: the base
// picture first, then the version resampled from it.
std::vector<std::pair<std::string, SDL_Surface*>> SpriteAtlas::Make(const RasterJob& job) {
  std::vector<std::pair<std::string, SDL_Surface*>> out;
  if (!job.exact) {
    SDL_Surface* s = nullptr;
    switch (job.source) {
      case RasterJob::Source::Svg: s = SizedSvg(job.data, job.w, job.h); break;
      case RasterJob::Source::Shape: s = RasterShapeKept(job.shape, job.p1, job.p2, job.w, job.h); break;
      case RasterJob::Source::Png: s = IMG_Load(job.data.c_str()); break;
      case RasterJob::Source::Emoji: s = RenderEmoji(job.data); break;
    }
    if (s) out.emplace_back(job.key, s);
    return out;
  }
  if (SDL_Surface* direct = MakeDirect(job)) {
    out.emplace_back(job.key, direct);
    return out;
  }
  RasterJob base = job;
  base.exact = false;
  base.key = job.baseKey;
  base.w = job.bw;
  base.h = job.bh;
  out = Make(base);
  // When the base already has the wanted size no pair with job.key is returned. GetExact matches
  // this by handing out the Get texture in that case.
  if (out.empty() || (out[0].second->w == job.w && out[0].second->h == job.h)) return out;
  // As GetExact does from the Get texture: its pixels as a texture holds them, resampled.
  SDL_Surface* argb = out[0].second->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? out[0].second
                          : SDL_ConvertSurfaceFormat(out[0].second, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return out;
  // SDL's pitch counts bytes while these pixels are uint32_t, hence the division by 4.
  SDL_Surface* made = ResampleTo(soft::Pixels{static_cast<uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch / 4},
                                 job.w, job.h);
  // Without conversion argb is the very surface already in `out`, which the caller will own, so
  // only a converted copy is freed.
  if (argb != out[0].second) SDL_FreeSurface(argb);
  if (made) out.emplace_back(job.key, made);
  return out;
}

bool SpriteAtlas::PlanJob(const std::string& name, float wantW, float wantH, bool exact, RasterJob* out) {
  std::string base;
  SliceBorder border;
  if (!ParseName(name, &base, &border)) return false;
  const Source& src = Resolve(base);
  if (src.kind == Kind::Missing) return false;
  RasterJob job = JobFor(src, base, wantW, wantH);
  SDL_Renderer* r = DrawTarget();
  SDL_RendererInfo info;
  bool software = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  int w = static_cast<int>(std::lround(wantW)), h = static_cast<int>(std::lround(wantH));
  // Must accept the same requests as GetExact, or pixels would be made ahead under keys it never
  // looks up. The product is taken in 64 bits because two large ints could overflow.
  if (exact && software && w > 0 && h > 0 && static_cast<int64_t>(w) * h <= 4096LL * 4096LL) {
    RasterJob e = job;
    e.exact = true;
    e.baseKey = job.key;
    e.bw = job.w;
    e.bh = job.h;
    // Built from the full name, unlike the Get keys that use the base, and has to match the key in
    // GetExact letter for letter: "button|slice:8=200x60".
    e.key = name + "=" + std::to_string(w) + "x" + std::to_string(h);
    e.w = w;
    e.h = h;
    if (src.kind == Kind::Shape || src.kind == Kind::Svg) e.source = job.source;
    job = std::move(e);
  }
  if (Cached(job.key)) return false;
  {
    std::lock_guard<std::mutex> lock(readyMu_);
    if (ready_.count(job.key)) return false;
    // Stamped under the lock; if Clear runs while the job is being made, OfferReady sees the
    // mismatch and drops the pixels.
    job.generation = generation_;
  }
  *out = std::move(job);
  return true;
}

void SpriteAtlas::OfferReady(const std::string& key, SDL_Surface* surface, uint64_t generation) {
  if (!surface) return;
  std::lock_guard<std::mutex> lock(readyMu_);
  // The surface is freed when its generation is stale or when the key was already offered; the
  // first offer wins.
  if (generation != generation_ || !ready_.emplace(key, surface).second) SDL_FreeSurface(surface);
}

// Removing the entry passes ownership of the surface to the caller, here always on to Insert.
bool SpriteAtlas::TakeReady(const std::string& key, SDL_Surface** out) {
  std::lock_guard<std::mutex> lock(readyMu_);
  auto it = ready_.find(key);
  if (it == ready_.end()) return false;
  *out = it->second;
  ready_.erase(it);
  return true;
}

size_t SpriteAtlas::ReadyCount() const {
  std::lock_guard<std::mutex> lock(readyMu_);
  return ready_.size();
}

int SpriteAtlas::AdoptReady(double budgetMicros) {
  if (!EnsureOwner()) return 0;
  auto t0 = std::chrono::steady_clock::now();
  int adopted = 0;
  for (;;) {
    std::pair<std::string, SDL_Surface*> next;
    {
      // The lock covers only the removal, so other threads can offer pixels while the texture is
      // being uploaded.
      std::lock_guard<std::mutex> lock(readyMu_);
      if (ready_.empty()) break;
      next = *ready_.begin();
      ready_.erase(ready_.begin());
    }
    // A Get may have made the same texture since the pixels were planned.
    if (Cached(next.first)) SDL_FreeSurface(next.second);
    else if (Insert(next.first, next.second, true).texture) ++adopted;
    // Checked after the work, so each call handles at least one surface even with a budget of
    // zero, and can overrun by the time one takes.
    if (std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() >= budgetMicros) break;
  }
  return adopted;
}

SpriteTexture SpriteAtlas::Made(const RasterJob& job) {
  SDL_Surface* ready = nullptr;
  if (TakeReady(job.key, &ready)) return Insert(job.key, ready, true);
  SpriteTexture out;
  // Every surface from Make has to be inserted or freed here, as the caller owns them.
  for (auto& [key, surface] : Make(job)) {
    if (key == job.key) out = Insert(key, surface);
    else if (!Cached(key)) Insert(key, surface);
    else SDL_FreeSurface(surface);
  }
  return out;
}

SpriteTexture SpriteAtlas::Get(const std::string& name, float wantW, float wantH) {
  // Has to come before Resolve: a change of renderer clears sources_, which would leave `src`
  // dangling.
  if (!EnsureOwner()) return {};
  std::string base;
  SliceBorder border;
  if (!ParseName(name, &base, &border)) {
    LogMissingOnce(name, "has a malformed option (expected \"|slice:B\" or \"|slice:L,B,R,T\")");
    return Placeholder();
  }
  const Source& src = Resolve(base);
  if (src.kind == Kind::Missing) {
    LogMissingOnce(name, "not found (looked in " + ContentRoot() + "/sprites)");
    return Placeholder();
  }
  RasterJob job = JobFor(src, base, wantW, wantH);
  if (SpriteTexture t = Lookup(job.key); t.texture) return t;
  SpriteTexture t = Made(job);
  // A failure leaves no entry under the job's key, so the next Get tries again, although the log
  // line appears just once.
  if (!t.texture) {
    if (src.kind == Kind::Png || src.kind == Kind::Emoji) LogMissingOnce(name, "could not be loaded");
    else if (src.kind == Kind::Svg) LogMissingOnce(name, "could not be rasterised");
    return Placeholder();
  }
  return t;
}

SpriteTexture SpriteAtlas::GetExact(const std::string& name, float wantW, float wantH) {
  SDL_Renderer* r = DrawTarget();
  SDL_RendererInfo info;
  if (!r || SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return Get(name, wantW, wantH);
  if (!EnsureOwner()) return {};
  int w = static_cast<int>(std::lround(wantW)), h = static_cast<int>(std::lround(wantH));
  if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 4096LL * 4096LL) return Get(name, wantW, wantH);
  std::string key = name + "=" + std::to_string(w) + "x" + std::to_string(h);
  if (SpriteTexture t = Lookup(key); t.texture) return t;
  SDL_Surface* ready = nullptr;
  if (TakeReady(key, &ready)) {
    if (SpriteTexture t = Insert(key, ready, true); t.texture) return t;
  }
  // Drawn shapes and SVG are made at that size straight away (sharper than a resampled
  // texture, and one rasterisation on a level's first frame instead of two).
  RasterJob job;
  // PlanJob also returns false for names that are malformed or missing; these fall through to Get,
  // which logs them and returns the placeholder.
  if (PlanJob(name, wantW, wantH, true, &job)) {
    if (SDL_Surface* direct = MakeDirect(job)) {
      if (SpriteTexture t = Insert(key, direct); t.texture) return t;
    }
  }
  // The route for PNG, emoji and SVG that keep their aspect. A 64x64 PNG "coin" drawn at 50x50 is
  // fetched at 64x64, then resampled and cached as "coin=50x50". Any failure on the way returns a
  // texture that the renderer can scale.
  SpriteTexture base = Get(name, wantW, wantH);
  if (!base.texture || base.missing || (base.width == w && base.height == h)) return base;
  soft::Pixels from;
  if (!TexturePixels(base.texture, &from)) return base;
  SDL_Surface* made = ResampleTo(from, w, h);
  if (!made) return base;
  SpriteTexture t = Insert(key, made);
  return t.texture ? t : Get(name, wantW, wantH);
}

void SpriteAtlas::Clear() {
  for (auto& e : lru_)
    if (e.texture && owner_) SDL_DestroyTexture(e.texture);
  lru_.clear();
  index_.clear();
  bytes_ = 0;
  sources_.clear();
  // Comes after the textures are destroyed, because that loop tests owner_. With no owner, the
  // next EnsureOwner takes on a renderer without clearing again.
  owner_ = nullptr;
  std::lock_guard<std::mutex> lock(readyMu_);
  for (auto& [key, surface] : ready_) SDL_FreeSurface(surface);
  ready_.clear();
  // Raised under the same lock that empties ready_, so pixels still being made cannot slip in
  // afterwards.
  ++generation_;
}

// Applies a smaller budget at once, though textures used in the current frame stay until a later
// eviction.
void SpriteAtlas::SetBudgetBytes(size_t bytes) {
  budget_ = bytes;
  Evict();
}

}  // namespace tv
