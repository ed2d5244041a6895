/*
 * Lays out a label and draws it at the output's pixel size. Draw and TextureMaker both project the
 * rect's corners to pixels, derive pixels per unit from the height, and ask TextCache for a
 * texture with the text from TextAt and the style from StyleAt; they must compute these alike, or
 * a texture prepared ahead would not be the one Draw asks for. Layout and the preferred sizes work
 * at one pixel per canvas unit instead. Layout and TextAt keep their last result until an input
 * differs.
 */
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Draw.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

namespace tv {

namespace {
// The order must match TextAnchor's numbers, since the index found is cast to the enum.
const char* const kAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",  "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}  // namespace

bool ParseTextAnchor(const std::string& name, TextAnchor* out) {
  for (int i = 0; i < 9; ++i)
    if (name == kAnchorNames[i]) {
      *out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}

HAlign HorizontalOf(TextAnchor a) {
  switch (static_cast<int>(a) % 3) {
    case 1: return HAlign::Center;
    case 2: return HAlign::Right;
    default: return HAlign::Left;
  }
}

VAlign VerticalOf(TextAnchor a) {
  switch (static_cast<int>(a) / 3) {
    case 1: return VAlign::Middle;
    case 2: return VAlign::Bottom;
    default: return VAlign::Top;
  }
}

Vec2 AnchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  // The column is the number modulo 3, the row its quotient: LowerCenter, 7, gives column 1 and
  // row 2, hence {0.5, 0}.
  return {(i % 3) * 0.5f, 1.f - (i / 3) * 0.5f};
}

template <> bool ReadField<TextAnchor>(const Json& j, TextAnchor& out, LoadContext& ctx) {
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v >= 0 && v <= 8) {
      out = static_cast<TextAnchor>(v);
      return true;
    }
  } else if (j.is_string() && ParseTextAnchor(j.get<std::string>(), &out)) {
    return true;
  }
  ctx.Error("expected an alignment (\"UpperLeft\" ... \"LowerRight\" or 0..8)");
  return false;
}

std::string ScaleSizeTags(const std::string& text, float k) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t at = text.find("<size=", i);
    if (at == std::string::npos) break;
    size_t p = at + 6, q = p;
    while (q < text.size() && text[q] >= '0' && text[q] <= '9') ++q;
    out.append(text, i, at - i);
    // At most five digits count as a size, which keeps std::stoi within int. With k = 1.5 a size
    // of 20 becomes 30; a result below 1 is raised to 1.
    if (q > p && q < text.size() && text[q] == '>' && q - p < 6) {
      int n = std::stoi(text.substr(p, q - p));
      out += "<size=" + std::to_string(std::max(1, static_cast<int>(std::lround(n * k)))) + ">";
      i = q + 1;
    } else {
      // Not a well-formed size tag: copy just its six-character opening and search on from there,
      // so none of the text is lost.
      out.append(text, at, 6);
      i = p;
    }
  }
  out.append(text, i, std::string::npos);
  return out;
}

// The returned reference is either text itself or the cached copy, so it holds only until text
// changes or a later call rescales.
const std::string& Text::TextAt(float pixelsPerUnit) const {
  if (!richText || text.find("<size=") == std::string::npos) return text;
  ScaledText& s = *scaled_;
  if (s.scale != pixelsPerUnit || s.source != text) {
    s.source = text;
    s.scale = pixelsPerUnit;
    s.scaled = ScaleSizeTags(text, pixelsPerUnit);
  }
  return s.scaled;
}

TextStyle Text::StyleAt(float pixelsPerUnit) const {
  TextStyle s;
  s.family = font.empty() ? "regular" : font;
  s.sizePx = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  s.color = color.WithAlpha(1);  // alpha is applied when drawing, so fades reuse the texture
  s.hAlign = HorizontalOf(alignment);
  s.vAlign = VerticalOf(alignment);
  s.lineSpacing = lineSpacing;
  s.wrap = wrap;
  s.richText = richText;
  s.bestFit = bestFit;
  s.minSizePx = std::max(1, static_cast<int>(std::lround(minSize * pixelsPerUnit)));
  s.maxSizePx = std::max(s.minSizePx, static_cast<int>(std::lround(maxSize * pixelsPerUnit)));
  return s;
}

const TextLayoutResult& Text::Layout() const {
  LayoutCache& c = *cache_;
  TextStyle s = StyleAt(1);
  s.color = Color::Black();  // colour does not move glyphs
  Vec2 size = transform() ? transform()->size() : Vec2{};
  if (c.w != size.x || c.h != size.y || !(c.style == s) || c.text != text) {
    c.text = text;
    c.style = s;
    c.w = size.x;
    c.h = size.y;
    c.result = LayoutText(text, s, size.x, size.y);
  }
  return c.result;
}

float Text::preferredWidth() const {
  TextStyle s = StyleAt(1);
  s.bestFit = false;
  return MeasureText(text, s, 0).x;
}

float Text::preferredHeight() const {
  TextStyle s = StyleAt(1);
  s.bestFit = false;
  float w = wrap && transform() ? transform()->size().x : 0;
  return MeasureText(text, s, w).y;
}

Rect Text::EndCaretRect() const {
  Transform* t = transform();
  if (!t) return {};
  Rect r = t->rect();
  const TextLayoutResult& lay = Layout();
  if (lay.lines.empty()) {
    float h = fontSize * 1.25f;
    Vec2 f = AnchorFraction(alignment);
    // With height 100, r.y = -50 and h = 50, a middle anchor gives -50 + 50 * 0.5 = -25, which
    // centres the caret.
    float bottom = r.y + (r.height - h) * f.y;
    return {r.x + r.width * f.x, bottom, 0, h};
  }
  const TextLine& line = lay.lines.back();
  // A right-to-left line ends at its left edge.
  float x = line.rtl ? line.x : line.x + line.width;
  float h = line.ascent + line.descent;
  // The layout measures y down from the rect's top, while local space runs up.
  float top = r.y + r.height - line.y;
  return {r.x + x, top - h, 0, h};
}

void Text::PrepareTexture(const std::string& shown) {
  if (std::function<void()> make = TextureMaker(shown)) make();
}

std::function<void()> Text::TextureMaker(const std::string& shown) {
  Transform* t = transform();
  if (!t || !DrawTarget() || shown.empty()) return {};
  Rect r = t->rect();
  if (r.width == 0 || r.height == 0) return {};
  RenderContext ctx;
  ctx.worldToPixel = Renderer::Instance().WorldToPixelMatrix();
  Vec2 q[4];
  ctx.Corners(t, r, q);
  Vec2 px = QuadSizePx(q);
  int bw = static_cast<int>(std::lround(px.x)), bh = static_cast<int>(std::lround(px.y));
  if (bw <= 0 || bh <= 0) return {};
  // A rect 50 units high covering 75 pixels gives 1.5, so a fontSize of 40 is rendered at 60.
  float ppu = px.y / std::fabs(r.height);
  std::string was = std::move(text);
  // TextAt reads the member, so shown takes its place briefly. The result must be copied before
  // the swap back, since without size tags it is a reference to text itself.
  text = shown;
  std::string scaled = TextAt(ppu);
  text = std::move(was);
  TextStyle style = StyleAt(ppu);
  // The captures are values and leave out this, so the job can outlive the label; the draw target
  // is asked for again when the job runs.
  return [scaled = std::move(scaled), style, bw, bh] {
    if (SDL_Renderer* sdl = DrawTarget()) TextCache::Get(sdl, scaled, style, bw, bh);
  };
}

void Text::Draw(RenderContext& ctx) {
  Transform* t = transform();
  if (!t || text.empty()) return;
  Color tint = ctx.Tint(color);
  if (tint.a <= 0.f) return;
  Rect r = t->rect();
  if (r.width == 0 || r.height == 0) return;
  Vec2 q[4];
  ctx.Corners(t, r, q);
  Vec2 px = QuadSizePx(q);
  int bw = static_cast<int>(std::lround(px.x)), bh = static_cast<int>(std::lround(px.y));
  if (bw <= 0 || bh <= 0) return;
  float ppu = px.y / std::fabs(r.height);
  SDL_Texture* tex = TextCache::Get(ctx.sdl, TextAt(ppu), StyleAt(ppu), bw, bh);
  if (!tex) return;
  Vec2 uv[4];
  FullUV(uv);
  // The texture already holds the text's colour at full alpha, so the quad is white and adds only
  // the tinted alpha.
  DrawQuad(tex, q, uv, Color(1, 1, 1, tint.a));
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Text, tv::Graphic,
    TV_FIELDS(text, fontSize, font, alignment, lineSpacing, wrap, richText, bestFit, minSize, maxSize)
    TV_METHODS(SetText));
