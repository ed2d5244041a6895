/*
 * Turns a string with optional colour, size and bold tags into positioned runs, and those into
 * pixels. Parsing gives styled spans; these are cut into paragraphs, which are analysed for bidi
 * levels, font faces and break points. The Layouter then breaks lines, puts their runs in visual
 * order and aligns them, several times over when a best size is searched. Rendering lays out the
 * same way and blends the runs onto one surface. Paragraph ranges count code points in logical
 * order, and runs name their span by index, so the span list travels with the result.
 */
#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/render/Emoji.h"

namespace tv {

// ---------------------------------------------------------------------------------------------
// Rich text

namespace {

struct NamedColor {
  const char* name;
  // Packed as 0xRRGGBB; named colours are opaque.
  unsigned rgb;
};
constexpr NamedColor kColorNames[] = {
    {"red", 0xff0000},     {"green", 0x008000},    {"blue", 0x0000ff},   {"yellow", 0xffff00},
    {"white", 0xffffff},   {"black", 0x000000},    {"orange", 0xffa500}, {"purple", 0x800080},
    {"cyan", 0x00ffff},    {"magenta", 0xff00ff},  {"grey", 0x808080},   {"gray", 0x808080},
    {"brown", 0xa52a2a},   {"pink", 0xffc0cb},     {"lime", 0x00ff00},   {"navy", 0x000080},
    {"teal", 0x008080},    {"silver", 0xc0c0c0},   {"maroon", 0x800000}, {"olive", 0x808000},
    {"aqua", 0x00ffff},    {"fuchsia", 0xff00ff},  {"lightblue", 0xadd8e6},
    {"darkblue", 0x0000a0},
};

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which bytes of UTF-8 text can be where char is
  // signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Strips one pair of equal quotes. A lone quote or a mismatched pair is returned as it came.
std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Takes #rgb, #rgba, #rrggbb, #rrggbbaa or a name, in either case and with or without quotes. On
// false, out is left untouched.
bool ParseTextColor(const std::string& value, Color* out) {
  const std::string v = Lower(Unquote(value));
  if (v.empty()) return false;
  if (v[0] == '#') {
    const std::string h = v.substr(1);
    for (char c : h)
      if (HexDigit(c) < 0) return false;
    // Alpha starts at 255, so the forms with three or six digits come out opaque.
    int ch[4] = {255, 255, 255, 255};
    if (h.size() == 3 || h.size() == 4) {
      // Multiplying by 17 doubles the digit: f gives 255, and 8 gives 136, which is 0x88.
      for (size_t i = 0; i < h.size(); ++i) ch[i] = HexDigit(h[i]) * 17;
    } else if (h.size() == 6 || h.size() == 8) {
      for (size_t i = 0; i < h.size() / 2; ++i) ch[i] = HexDigit(h[2 * i]) * 16 + HexDigit(h[2 * i + 1]);
    } else {
      return false;
    }
    *out = Color(ch[0] / 255.f, ch[1] / 255.f, ch[2] / 255.f, ch[3] / 255.f);
    return true;
  }
  for (const NamedColor& n : kColorNames) {
    if (v == n.name) {
      *out = Color(((n.rgb >> 16) & 255) / 255.f, ((n.rgb >> 8) & 255) / 255.f, (n.rgb & 255) / 255.f, 1.f);
      return true;
    }
  }
  if (v == "clear" || v == "transparent") {
    *out = Color::Clear();
    return true;
  }
  return false;
}

// Walks the text once, gathering characters in cur under the look in force. A tag that is
// understood changes the colour stack, the size stack or the bold depth, and restyle then starts a
// new piece. The three are independent, so tags of different kinds may overlap without nesting.
// Text without visible characters gives an empty list.
std::vector<RichSpan> ParseRichText(const std::string& text, const TextStyle& style) {
  std::vector<RichSpan> spans;
  const RichSpan base{"", style.color, style.family == "bold", style.sizePx};
  std::vector<Color> colors;
  std::vector<int> sizes;
  int boldDepth = 0;
  RichSpan cur = base;
  const auto look = [&]() {
    RichSpan s = base;
    // The innermost colour tag replaces outer ones, but its alpha is multiplied by the style's: a
    // tag at 0.5 in a style at 0.5 gives 0.25. Fading the whole label therefore fades its tagged
    // words too.
    if (!colors.empty()) s.color = colors.back().WithAlpha(colors.back().a * base.color.a);
    if (!sizes.empty()) s.sizePx = sizes.back();
    s.bold = base.bold || boldDepth > 0;
    return s;
  };
  const auto flush = [&]() {
    if (cur.text.empty()) return;
    // Neighbours that look the same are joined, so "a<b></b>b" ends as the single span "ab" and is
    // shaped in one go.
    if (!spans.empty() && spans.back().color == cur.color && spans.back().bold == cur.bold &&
        spans.back().sizePx == cur.sizePx)
      spans.back().text += cur.text;
    else
      spans.push_back(cur);
    cur.text.clear();
  };
  const auto restyle = [&]() {
    flush();
    RichSpan s = look();
    s.text = std::move(cur.text);
    cur = std::move(s);
  };

  size_t i = 0;
  while (i < text.size()) {
    if (!style.richText || text[i] != '<') {
      cur.text.push_back(text[i++]);
      continue;
    }
    const size_t close = text.find('>', i + 1);
    const size_t nextOpen = text.find('<', i + 1);
    bool handled = false;
    // A tag has to close before the next '<'. In "a < b <b>c</b>" the first '<' fails this and
    // stays as text.
    if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close)) {
      const std::string tag = text.substr(i + 1, close - i - 1);
      const std::string low = Lower(tag);
      const size_t eq = tag.find('=');
      const std::string name = Lower(eq == std::string::npos ? tag : tag.substr(0, eq));
      const std::string value = eq == std::string::npos ? "" : tag.substr(eq + 1);
      // A closing tag with nothing open is not handled, so it shows up in the text as written.
      if (low == "b") {
        ++boldDepth;
        handled = true;
      } else if (low == "/b" && boldDepth > 0) {
        --boldDepth;
        handled = true;
      } else if (name == "color" && eq != std::string::npos) {
        Color c;
        if (ParseTextColor(value, &c)) {
          colors.push_back(c);
          handled = true;
        }
      } else if (low == "/color" && !colors.empty()) {
        colors.pop_back();
        handled = true;
      } else if (name == "size" && eq != std::string::npos) {
        int px = 0;
        // A size that does not parse, or lies outside 1 to 2000, leaves the tag visible.
        if (ParseInt(Unquote(value), &px) && px > 0 && px <= 2000) {
          sizes.push_back(px);
          handled = true;
        }
      } else if (low == "/size" && !sizes.empty()) {
        sizes.pop_back();
        handled = true;
      }
      if (handled) {
        restyle();
        i = close + 1;
        continue;
      }
    }
    cur.text.push_back(text[i++]);  // not a tag we know: the '<' is text
  }
  flush();
  return spans;
}

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

// A stretch of text that can be shaped in one call, because its style, direction and font do not
// change.
struct Item {
  int s, e;  // code point range in the paragraph
  // Bidi embedding level; odd levels run right to left.
  int level;
  FontFace face;
  int span;
};

// The vectors from span to splitBefore hold one entry for each code point in cps. The items cover
// the same range in logical order, without gaps.
struct Paragraph {
  std::u32string cps;
  std::vector<int> span;
  std::vector<FriBidiLevel> levels;
  std::vector<FontFace> face;
  std::vector<char> emojiStart;   // an emoji sequence starts here
  std::vector<char> breakBefore;  // a line may start here
  std::vector<char> splitBefore;  // a too-long word may be cut here
  std::vector<Item> items;
  bool rtl = false;
  int endSpan = 0;  // style of an empty paragraph
};

// No-break spaces (0x00A0, 0x2007, 0x202F) are left out on purpose of the rule: a line neither
// breaks after them nor loses them at its end.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x1680 || c == 0x205F ||
         (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

bool IsArabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Joiners and selectors go with the letter before them.
bool IsInheriting(char32_t c, FriBidiCharType type) {
  return type == FRIBIDI_TYPE_NSM || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

// Characters that take their font from their surroundings. Digits are not among them; they are
// decided by coverage like letters.
bool IsNeutralForFont(FriBidiCharType t) {
  return t == FRIBIDI_TYPE_WS || t == FRIBIDI_TYPE_ON || t == FRIBIDI_TYPE_CS ||
         t == FRIBIDI_TYPE_ES || t == FRIBIDI_TYPE_ET || t == FRIBIDI_TYPE_BN ||
         t == FRIBIDI_TYPE_SS || t == FRIBIDI_TYPE_BS;
}

bool IsWordChar(FriBidiCharType t) {
  return t == FRIBIDI_TYPE_LTR || t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL ||
         t == FRIBIDI_TYPE_EN || t == FRIBIDI_TYPE_AN;
}

// Format characters fonts draw as boxes; they have done their work in the bidi step.
bool IsInvisible(char32_t c) {
  return c == 0x200B || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
         c == 0x061C || c == 0x00AD;
}

std::string FamilyFor(const RichSpan& span) { return span.bold ? "bold" : "regular"; }

bool Provides(FontFace face, const std::string& family, char32_t c) {
  // Which glyphs a font has does not depend on its size, so one fixed size serves all questions. A
  // missing font provides nothing.
  TTF_Font* f = Fonts::Get(family, 32, face);
  return f && TTF_GlyphIsProvided32(f, c);
}

// The string handed to SDL_ttf for a run. Arabic runs are shaped right to left by HarfBuzz;
// other right-to-left runs (brackets, punctuation) are mirrored and reversed here.
std::string ShapeString(const std::u32string& logical, bool rtl, FontFace face) {
  std::u32string u;
  u.reserve(logical.size());
  for (char32_t c : logical) {
    if (IsInvisible(c)) continue;
    u.push_back(c == U'\t' ? U' ' : c);
  }
  // The logical text "(!" is reversed to "!(" and then mirrored to "!)", which reads correctly
  // from the right.
  if (rtl && face == FontFace::Latin) {
    std::reverse(u.begin(), u.end());
    for (char32_t& c : u) {
      FriBidiChar m;
      if (fribidi_get_mirror_char(c, &m)) c = m;
    }
  }
  return Utf8Encode(u);
}

// Script and direction are state kept on the font object, so both branches set both. A setting
// left over from an earlier run would otherwise shape this one.
TTF_Font* ShapingFont(FontFace face, const std::string& family, int sizePx, bool rtl) {
  TTF_Font* f = Fonts::Get(family, sizePx, face);
  if (!f) return nullptr;
  // HarfBuzz only joins Arabic letters when both the script and the direction are set.
  if (face == FontFace::Arabic && rtl) {
    TTF_SetFontScriptName(f, "Arab");
    TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
  } else {
    TTF_SetFontScriptName(f, face == FontFace::Latin ? "Latn" : "Zyyy");
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
  }
  return f;
}

// Emoji are drawn from bitmaps of one strike size and scaled: text at half that size uses 0.5.
float EmojiScale(int sizePx) { return static_cast<float>(sizePx) / Fonts::kEmojiStrikePx; }

struct Metrics {
  float ascent = 0, descent = 0;
};

Metrics FaceMetrics(FontFace face, const std::string& family, int sizePx) {
  Metrics m;
  TTF_Font* f = Fonts::Get(family, face == FontFace::Emoji ? Fonts::kEmojiStrikePx : sizePx, face);
  if (!f) {
    // Without a font the line still needs a height: at 20 px this gives 21.4 above and 5.8 below
    // the baseline.
    m.ascent = sizePx * 1.07f;
    m.descent = sizePx * 0.29f;
    return m;
  }
  m.ascent = static_cast<float>(TTF_FontAscent(f));
  // SDL_ttf reports the descent as a negative number; negated, ascent and descent add up to the
  // line height.
  m.descent = static_cast<float>(-TTF_FontDescent(f));
  if (face == FontFace::Emoji) {
    m.ascent *= EmojiScale(sizePx);
    m.descent *= EmojiScale(sizePx);
  } else if (face == FontFace::Arabic) {
    // Noto Sans Arabic declares room for stacked marks (about 2.1 em in all); Persian ink
    // stays within about 1.0 em above and 0.4 em below the baseline.
    m.ascent = std::min(m.ascent, std::ceil(sizePx * 1.07f));
    // At 30 px the two caps are 33 above and 14 below. Without them one Arabic word would push the
    // lines far apart.
    m.descent = std::min(m.descent, std::ceil(sizePx * 0.45f));
  }
  return m;
}

// Lays out analysed paragraphs at a given base size. The analysis does not depend on the size, so
// one Layouter can be run at many sizes. It holds references to the style, spans and paragraphs,
// which must outlive it.
class Layouter {
 public:
  Layouter(const TextStyle& style, std::vector<RichSpan>& spans, std::vector<Paragraph>& paras)
      : style_(style), spans_(spans), paras_(paras) {}

  TextLayoutResult Run(int basePx, float boxW, float boxH) {
    // Sizes set by tags scale along with the base: with a style of 20 laid out at 10, a span of 30
    // becomes 15.
    scale_ = style_.sizePx > 0 ? static_cast<float>(basePx) / style_.sizePx : 1.0f;
    TextLayoutResult r;
    r.sizePx = basePx;
    float y = 0;
    float lastHeight = 0, lastAdvance = 0;
    // A limit of 0 means no wrapping.
    const float maxW = style_.wrap && boxW > 0 ? boxW : 0;
    for (const Paragraph& p : paras_) {
      // An empty paragraph still yields one empty range, so blank lines take up height.
      for (auto [ls, le] : BreakLines(p, maxW)) {
        TextLine line = BuildLine(p, ls, le);
        line.y = y;
        const float h = line.ascent + line.descent;
        lastHeight = h;
        lastAdvance = h * style_.lineSpacing;
        y += lastAdvance;
        r.width = std::max(r.width, line.width);
        r.lines.push_back(std::move(line));
      }
    }
    r.height = r.lines.empty() ? 0 : std::max(0.0f, y - lastAdvance + lastHeight);
    // Without a box side the text's own extent stands in: lines then align against the widest one,
    // and the vertical offset is 0.
    const float areaW = boxW > 0 ? boxW : r.width;
    const float areaH = boxH > 0 ? boxH : r.height;
    float dy = 0;
    // Text taller than the box spills equally on both sides: 50 high in a box of 40 gives -5.
    if (style_.vAlign == VAlign::Middle) dy = (areaH - r.height) / 2;
    if (style_.vAlign == VAlign::Bottom) dy = areaH - r.height;
    for (TextLine& line : r.lines) {
      line.y += dy;
      if (style_.hAlign == HAlign::Center) line.x = (areaW - line.width) / 2;
      if (style_.hAlign == HAlign::Right) line.x = areaW - line.width;
    }
    return r;
  }

 private:
  int SizeOf(int span) const {
    return std::max(1, static_cast<int>(std::lround(spans_[span].sizePx * scale_)));
  }

  // Measures text as it will be drawn, after invisible characters are dropped and the order is
  // settled. Results are kept by shaped string, since wrapping and size searches ask for the same
  // pieces again and again.
  float ShapedWidth(FontFace face, int span, bool rtl, const std::u32string& logical) {
    if (logical.empty()) return 0;
    const int px = SizeOf(span);
    const std::string family = FamilyFor(spans_[span]);
    const std::string shaped = ShapeString(logical, rtl, face);
    if (shaped.empty()) return 0;
    std::string key;
    key.reserve(shaped.size() + 16);
    key += static_cast<char>('0' + static_cast<int>(face));
    key += rtl ? 'r' : 'l';
    // FamilyFor returns only "bold" or "regular", so the first letter tells them apart.
    key += family[0];
    key += std::to_string(px);
    key += '|';
    key += shaped;
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    float w = 0;
    int iw = 0, ih = 0;
    if (face == FontFace::Emoji) {
      TTF_Font* f = ShapingFont(face, family, px, false);
      if (f && TTF_SizeUTF8(f, shaped.c_str(), &iw, &ih) == 0) w = iw * EmojiScale(px);
    } else {
      TTF_Font* f = ShapingFont(face, family, px, rtl);
      if (f && TTF_SizeUTF8(f, shaped.c_str(), &iw, &ih) == 0) w = static_cast<float>(iw);
    }
    // A failed measurement is stored too, as width 0, and is not tried again.
    widths_[key] = w;
    return w;
  }

  // Cuts the items to the range [s, e) and shapes the pieces separately, just as BuildLine does.
  // Both must cut alike, or a line accepted here could be drawn wider than the box.
  float Width(const Paragraph& p, int s, int e) {
    float w = 0;
    for (const Item& it : p.items) {
      const int a = std::max(s, it.s), b = std::min(e, it.e);
      if (a >= b) continue;
      w += ShapedWidth(it.face, it.span, it.level & 1, p.cps.substr(a, b - a));
    }
    return w;
  }

  // Logical line ranges without their trailing spaces.
  std::vector<std::pair<int, int>> BreakLines(const Paragraph& p, float maxW) {
    const int n = static_cast<int>(p.cps.size());
    std::vector<std::pair<int, int>> lines;
    const auto trimmed = [&](int s, int e) {
      while (e > s && IsSpace(p.cps[e - 1])) --e;
      return e;
    };
    // With no limit, or no text, the whole paragraph is one line.
    if (maxW <= 0 || n == 0) {
      lines.emplace_back(0, trimmed(0, n));
      return lines;
    }
    // Candidate lines are measured whole (shaping the words together), so the decision
    // agrees exactly with the width the line is drawn at.
    int lineStart = 0, contentEnd = 0;
    // The open line runs from lineStart to contentEnd; hasContent tells whether a word has been
    // accepted on it.
    bool hasContent = false;
    int u = 0;
    while (u < n) {
      int ue = u + 1;
      while (ue < n && !p.breakBefore[ue]) ++ue;
      // The unit u..ue is a word with the spaces after it. Only the part up to we is measured, so
      // spaces hanging over the edge do not push the word down.
      const int we = std::max(u, trimmed(u, ue));
      if (hasContent && Width(p, lineStart, we) > maxW) {
        lines.emplace_back(lineStart, contentEnd);
        lineStart = u;
        hasContent = false;
      }
      if (!hasContent) {
        // A word wider than the box: cut it at the last character boundary that still fits
        // (at least one character per line). The cut is found by galloping then halving over
        // the boundaries of one line's worth, so a very long word costs about its length, not
        // its length squared.
        int pos = u;
        while (pos < we) {
          std::vector<int> ends;  // boundaries after pos, found as far as needed
          // Gives the i-th boundary after pos, or -1 when the word has fewer. The scan resumes at
          // the last boundary found and goes no further than asked.
          const auto endAt = [&](size_t i) -> int {
            for (int k = ends.empty() ? pos + 1 : ends.back() + 1; ends.size() <= i && k <= we; ++k)
              if (k == we || p.splitBefore[k]) ends.push_back(k);
            return i < ends.size() ? ends[i] : -1;
          };
          constexpr size_t kNone = static_cast<size_t>(-1);
          size_t good = kNone, bad = kNone;
          // Tries indexes 0, 1, 3, 7, 15 and so on. If ten equal characters fit, index 7 (eight
          // characters) fits and 15 does not; the halving below then searches 8 to 14 and settles
          // on index 9, the tenth character.
          for (size_t i = 0;; i = i * 2 + 1) {
            int e = endAt(i);
            if (e < 0) {
              i = ends.size() - 1;  // past the word: try its end itself
              if (i == good) break;
              e = ends[i];
            }
            if (Width(p, pos, e) <= maxW) {
              good = i;
              if (e == we) break;
            } else {
              bad = i;
              break;
            }
          }
          // No failure was met, so the gallop ended on the end of the word.
          if (bad == kNone) break;  // the rest of the word fits on this line
          size_t lo = good == kNone ? 0 : good + 1, hi = bad;  // the answer lies in [lo - 1, hi)
          while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (Width(p, pos, ends[mid]) <= maxW) lo = mid + 1;
            else hi = mid;
          }
          // When not even the first piece fits it is taken all the same, so pos moves on and the
          // loop ends.
          const int best = lo == 0 ? ends[0] : ends[lo - 1];
          if (best == we) break;  // one character wider than the box: it keeps a line of its own
          lines.emplace_back(pos, best);
          pos = best;
        }
        // The tail of a cut word opens the current line, and the next words may join it.
        lineStart = pos;
      }
      contentEnd = we;
      hasContent = true;
      u = ue;
    }
    // The line still open when the units run out.
    lines.emplace_back(lineStart, std::max(lineStart, contentEnd));
    return lines;
  }

  // Builds the runs in logical order, reverses them into visual order, and only then gives them x
  // positions. The text kept on the line stays logical.
  TextLine BuildLine(const Paragraph& p, int ls, int le) {
    TextLine line;
    line.rtl = p.rtl;
    line.text = Utf8Encode(p.cps.substr(ls, le - ls));
    for (const Item& it : p.items) {
      const int a = std::max(ls, it.s), b = std::min(le, it.e);
      if (a >= b) continue;
      TextRun run;
      const std::u32string part = p.cps.substr(a, b - a);
      run.text = Utf8Encode(part);
      run.level = it.level;
      run.rtl = it.level & 1;
      run.face = it.face;
      run.span = it.span;
      run.sizePx = SizeOf(it.span);
      run.width = ShapedWidth(it.face, it.span, run.rtl, part);
      const Metrics m = FaceMetrics(it.face, FamilyFor(spans_[it.span]), run.sizePx);
      line.ascent = std::max(line.ascent, m.ascent);
      line.descent = std::max(line.descent, m.descent);
      line.runs.push_back(std::move(run));
    }
    // A line without runs takes its height from the style at its start or, in an empty paragraph,
    // from endSpan.
    if (line.runs.empty()) {
      int span = p.endSpan;
      if (ls < static_cast<int>(p.span.size())) span = p.span[ls];
      const Metrics m = FaceMetrics(FontFace::Latin, FamilyFor(spans_[span]), SizeOf(span));
      line.ascent = m.ascent;
      line.descent = m.descent;
    }
    // Rule L2: from the highest level down to the lowest odd level, reverse every stretch of
    // runs at that level or higher.
    int maxLevel = 0, minOdd = 1000;
    // If no level is odd, minOdd stays at 1000 and the loop below does nothing.
    for (const TextRun& r : line.runs) {
      maxLevel = std::max(maxLevel, r.level);
      if (r.level & 1) minOdd = std::min(minOdd, r.level);
    }
    // Runs A B C D at levels 0 1 2 1: level 2 reverses C alone, level 1 reverses B C D, and the
    // order on screen is A D C B.
    for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
      size_t i = 0;
      while (i < line.runs.size()) {
        if (line.runs[i].level < lvl) {
          ++i;
          continue;
        }
        size_t j = i;
        while (j < line.runs.size() && line.runs[j].level >= lvl) ++j;
        std::reverse(line.runs.begin() + static_cast<long>(i), line.runs.begin() + static_cast<long>(j));
        i = j;
      }
    }
    float x = 0;
    for (TextRun& r : line.runs) {
      r.x = x;
      x += r.width;
    }
    line.width = x;
    return line;
  }

  const TextStyle& style_;
  std::vector<RichSpan>& spans_;
  std::vector<Paragraph>& paras_;
  float scale_ = 1;
  // Keys contain the pixel size, so the runs of a size search can share this map.
  std::unordered_map<std::string, float> widths_;
};

// Fills in the rest of a paragraph whose cps and span are already set. The steps build on one
// another: bidi types come first, faces need the types, breaks need types and faces, and items
// need levels and faces.
void AnalyseParagraph(Paragraph& p, const TextStyle& style, const std::vector<RichSpan>& spans) {
  const int n = static_cast<int>(p.cps.size());
  p.levels.assign(n, 0);
  p.face.assign(n, FontFace::Latin);
  p.emojiStart.assign(n, 0);
  p.breakBefore.assign(n, 0);
  p.splitBefore.assign(n, 0);
  std::vector<FriBidiCharType> types(n);
  std::vector<FriBidiBracketType> brackets(n);
  // With FRIBIDI_PAR_ON the direction is worked out from the text. The call below writes the
  // resolved direction back into dir, which is why p.rtl is read after it.
  FriBidiParType dir = style.direction == TextDirection::LTR   ? FRIBIDI_PAR_LTR
                       : style.direction == TextDirection::RTL ? FRIBIDI_PAR_RTL
                                                               : FRIBIDI_PAR_ON;
  if (n > 0) {
    std::vector<FriBidiChar> str(p.cps.begin(), p.cps.end());
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    // The call returns 0 on failure; the whole paragraph then gets one level that follows dir.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, p.levels.data()))
      p.levels.assign(n, dir == FRIBIDI_PAR_RTL ? 1 : 0);
  }
  p.rtl = FRIBIDI_IS_RTL(dir);

  // Font faces: emoji sequences, Arabic script, then strong characters by coverage; neutrals
  // and joiners follow their neighbours so that a Persian phrase stays one shaped run.
  std::vector<char> decided(n, 0);
  // Marks the code points after the first of an emoji sequence, so that no line is cut inside one.
  std::vector<char> inEmoji(n, 0);
  // First pass: settles emoji and characters with a script of their own. Marks, joiners and
  // neutrals stay undecided for the second pass, which needs to see decided characters on both
  // sides.
  for (int i = 0; i < n;) {
    const std::string family = FamilyFor(spans[p.span[i]]);
    const size_t len = EmojiSequenceLength(p.cps, static_cast<size_t>(i));
    if (len > 0) {
      p.emojiStart[i] = 1;
      for (size_t k = 0; k < len; ++k) {
        p.face[i + k] = FontFace::Emoji;
        decided[i + k] = 1;
        inEmoji[i + k] = k > 0;
      }
      i += static_cast<int>(len);
      continue;
    }
    const char32_t c = p.cps[i];
    if (IsInheriting(c, types[i]) || IsNeutralForFont(types[i])) {
      ++i;
      continue;
    }
    // Arabic letters try the Arabic font first, others the Latin one. A character neither font has
    // keeps the Latin face from the assign above and still counts as decided.
    if (IsArabicScript(c) && Provides(FontFace::Arabic, family, c))
      p.face[i] = FontFace::Arabic;
    else if (Provides(FontFace::Latin, family, c))
      p.face[i] = FontFace::Latin;
    else if (Provides(FontFace::Arabic, family, c))
      p.face[i] = FontFace::Arabic;
    decided[i] = 1;
    ++i;
  }
  for (int i = 0; i < n; ++i) {
    if (decided[i]) continue;
    const char32_t c = p.cps[i];
    const std::string family = FamilyFor(spans[p.span[i]]);
    // Taken over without asking whether the font has the glyph: a mark in another font would be
    // shaped apart from its letter. After an emoji the candidates below decide instead.
    if (IsInheriting(c, types[i]) && i > 0 && p.face[i - 1] != FontFace::Emoji) {
      p.face[i] = p.face[i - 1];
      continue;
    }
    // In order of preference: the face to the left, the next decided face to the right, Latin,
    // Arabic. A space between two Arabic words thus stays in the Arabic run if that font has a
    // space.
    std::vector<FontFace> candidates;
    if (i > 0 && p.face[i - 1] != FontFace::Emoji) candidates.push_back(p.face[i - 1]);
    for (int k = i + 1; k < n; ++k) {
      if (decided[k] && p.face[k] != FontFace::Emoji) {
        candidates.push_back(p.face[k]);
        break;
      }
    }
    candidates.push_back(FontFace::Latin);
    candidates.push_back(FontFace::Arabic);
    p.face[i] = FontFace::Latin;
    for (FontFace f : candidates) {
      // Invisible characters are dropped before shaping, so they need no glyph and must not cut a
      // run in two.
      if (Provides(f, family, c) || IsInvisible(c)) {
        p.face[i] = f;
        break;
      }
    }
  }

  for (int i = 1; i < n; ++i) {
    const char32_t prev = p.cps[i - 1], c = p.cps[i];
    // The break comes after the last of several spaces, which leaves them at the end of the line,
    // where they are trimmed.
    bool br = (IsSpace(prev) && !IsSpace(c)) || prev == 0x200B;
    // Needs a letter or digit on both sides: "well-known" may break after the hyphen, the minus in
    // "a -5" may not.
    if ((prev == U'-' || prev == 0x2010) && i >= 2 && IsWordChar(types[i - 2]) && IsWordChar(types[i]))
      br = true;
    if (p.emojiStart[i] && p.face[i - 1] == FontFace::Emoji) br = true;
    p.breakBefore[i] = br;
    // A cut before a mark, or after a zero width joiner, would tear one visible character apart.
    p.splitBefore[i] = !inEmoji[i] && !IsInheriting(c, types[i]) && prev != 0x200D;
  }

  // Items: maximal stretches of one span, level and face; each emoji sequence on its own.
  for (int i = 0; i < n;) {
    int j = i + 1;
    // Stopping at emojiStart gives a run exactly one emoji sequence, which is what the strike
    // lookup in RenderText is called with.
    while (j < n && p.span[j] == p.span[i] && p.levels[j] == p.levels[i] && p.face[j] == p.face[i] &&
           !p.emojiStart[j])
      ++j;
    p.items.push_back({i, j, p.levels[i], p.face[i], p.span[i]});
    i = j;
  }
}

// Returns at least one paragraph, even for no text. "a\n" gives two, the second empty, so a final
// newline adds a blank line.
std::vector<Paragraph> SplitParagraphs(const std::vector<RichSpan>& spans, const TextStyle& style) {
  std::vector<Paragraph> paras(1);
  for (int s = 0; s < static_cast<int>(spans.size()); ++s) {
    for (char32_t c : Utf8Decode(spans[s].text)) {
      // Dropped, so that a CR LF pair ends one line and not two.
      if (c == U'\r') continue;
      if (c == U'\n' || c == 0x2029) {
        // Both sides of the break remember the span of the newline, so an empty paragraph gets its
        // height from there.
        paras.back().endSpan = s;
        paras.emplace_back();
        paras.back().endSpan = s;
        continue;
      }
      paras.back().cps.push_back(c);
      paras.back().span.push_back(s);
    }
  }
  for (Paragraph& p : paras) AnalyseParagraph(p, style, spans);
  return paras;
}

TextLayoutResult LayoutImpl(const std::string& text, const TextStyle& style, float boxW, float boxH) {
  std::vector<RichSpan> spans = ParseRichText(text, style);
  // Line building looks up a span even when there is no text, so index 0 has to exist.
  if (spans.empty()) spans.push_back({"", style.color, style.family == "bold", style.sizePx});
  std::vector<Paragraph> paras = SplitParagraphs(spans, style);
  Layouter layouter(style, spans, paras);
  TextLayoutResult result;
  if (!style.bestFit) {
    result = layouter.Run(style.sizePx, boxW, boxH);
  } else {
    // Swapped limits are put in order, and sizes below 1 are raised to 1.
    int lo = std::max(1, std::min(style.minSizePx, style.maxSizePx));
    int hi = std::max(1, std::max(style.minSizePx, style.maxSizePx));
    // If no size fits, the smallest one is used and the text overflows.
    int best = lo;
    const auto fits = [&](const TextLayoutResult& r) {
      // The small margin absorbs rounding in float sums. A box side of 0 or less sets no limit.
      return (boxW <= 0 || r.width <= boxW + 0.01f) && (boxH <= 0 || r.height <= boxH + 0.01f);
    };
    // Halves the range: between 10 and 40 the first try is 25, and if that fits the next is 33.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (fits(layouter.Run(mid, boxW, boxH))) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    // Wrapping makes the fit slightly uneven in the size (a bigger size can break into a
    // shape that fits again): look a few sizes further up.
    const int top = std::max(style.minSizePx, style.maxSizePx);
    // The bound is read anew on each turn, so a bigger size that fits allows four more after it.
    for (int s = best + 1; s <= std::min(top, best + 4); ++s)
      if (fits(layouter.Run(s, boxW, boxH))) best = s;
    // The last size tried need not be the best one, so the result is laid out again.
    result = layouter.Run(best, boxW, boxH);
  }
  // The Layouter refers to spans, so they are moved out only after its last run.
  result.spans = std::move(spans);
  return result;
}

// Straight-alpha "over" of an ARGB8888 source onto the RGBA32 target.
void Composite(SDL_Surface* dst, SDL_Surface* src, int dx, int dy, float opacity) {
  if (!src || opacity <= 0) return;
  // Either src itself or a converted copy; only the copy is freed at the end.
  SDL_Surface* s = src;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
  }
  // Clipped to the target, so glyphs hanging over the edge are cut and x - dx and y - dy stay
  // inside the source.
  const int x0 = std::max(0, dx), y0 = std::max(0, dy);
  const int x1 = std::min(dst->w, dx + s->w), y1 = std::min(dst->h, dy + s->h);
  SDL_LockSurface(s);
  SDL_LockSurface(dst);
  for (int y = y0; y < y1; ++y) {
    const Uint32* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (y - dy) * s->pitch);
    Uint8* drow = static_cast<Uint8*>(dst->pixels) + y * dst->pitch;
    for (int x = x0; x < x1; ++x) {
      const Uint32 p = srow[x - dx];
      const float sa = static_cast<float>(p >> 24) / 255.0f * opacity;
      if (sa <= 0) continue;
      Uint8* d = drow + x * 4;  // R G B A
      const float da = d[3] / 255.0f;
      // sa is above 0 here, so oa is too and the divisions below never meet a zero.
      const float oa = sa + da * (1 - sa);
      const float sr = static_cast<float>((p >> 16) & 255), sg = static_cast<float>((p >> 8) & 255),
                  sb = static_cast<float>(p & 255);
      // White at opacity 0.5 over opaque black: sa = 0.5, k = 0.5, oa = 1, so a channel is 127.5
      // and is stored as 128.
      const float k = da * (1 - sa);
      d[0] = static_cast<Uint8>(std::clamp((sr * sa + d[0] * k) / oa, 0.0f, 255.0f) + 0.5f);
      d[1] = static_cast<Uint8>(std::clamp((sg * sa + d[1] * k) / oa, 0.0f, 255.0f) + 0.5f);
      d[2] = static_cast<Uint8>(std::clamp((sb * sa + d[2] * k) / oa, 0.0f, 255.0f) + 0.5f);
      d[3] = static_cast<Uint8>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(s);
  if (s != src) SDL_FreeSurface(s);
}

// Clamps and rounds to the nearest step: 0.5 gives 128, and values above 1 give 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

TextLayoutResult LayoutText(const std::string& text, const TextStyle& style, float boxW, float boxH) {
  return LayoutImpl(text, style, boxW, boxH);
}

// Measures at the style's own size. Alignment only shifts lines and does not change the extent, so
// it is reset. A maxWidth of 0 or less means no wrapping.
Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth) {
  TextStyle s = style;
  s.bestFit = false;
  s.hAlign = HAlign::Left;
  s.vAlign = VAlign::Top;
  const TextLayoutResult r = LayoutImpl(text, s, maxWidth, 0);
  return {r.width, r.height};
}

// Returns a new surface that the caller frees, or nullptr if SDL cannot create it. Its size is the
// box where one is given, else the text's extent rounded up, at least one pixel. Whatever
// overflows a given box is cut off.
SDL_Surface* RenderText(const std::string& text, const TextStyle& style, int boxW, int boxH) {
  const TextLayoutResult r = LayoutImpl(text, style, static_cast<float>(boxW), static_cast<float>(boxH));
  const int w = boxW > 0 ? boxW : std::max(1, static_cast<int>(std::ceil(r.width)));
  const int h = boxH > 0 ? boxH : std::max(1, static_cast<int>(std::ceil(r.height)));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);

  for (const TextLine& line : r.lines) {
    // One whole-pixel baseline for the line, so that runs in different fonts sit level.
    const float baseline = std::round(line.y + line.ascent);
    const float left = std::round(line.x);
    for (const TextRun& run : line.runs) {
      const RichSpan& span = r.spans[run.span];
      const int x = static_cast<int>(std::lround(left + run.x));
      const std::string family = FamilyFor(span);
      if (run.face == FontFace::Emoji) {
        SDL_Surface* strike = CachedEmojiStrike(run.text);
        TTF_Font* ef = Fonts::Get(family, Fonts::kEmojiStrikePx, FontFace::Emoji);
        // An emoji that cannot be drawn is left out; its width stays reserved in the layout.
        if (!strike || !ef) continue;
        const float s = EmojiScale(run.sizePx);
        const int ew = std::max(1, static_cast<int>(std::lround(strike->w * s)));
        const int eh = std::max(1, static_cast<int>(std::lround(strike->h * s)));
        const int top = static_cast<int>(baseline - std::lround(TTF_FontAscent(ef) * s));
        SDL_Surface* scaled = ScaleSurfaceSmooth(strike, ew, eh);
        // If scaling failed, Composite ignores the null surface and SDL_FreeSurface accepts it.
        // The strike itself comes from a cache and is not freed here.
        Composite(out, scaled, x, top, span.color.a);
        SDL_FreeSurface(scaled);
        continue;
      }
      // Prepared the same way as in ShapedWidth, so the glyphs drawn match the width laid out.
      const std::string shaped = ShapeString(Utf8Decode(run.text), run.rtl, run.face);
      if (shaped.empty()) continue;
      TTF_Font* font = ShapingFont(run.face, family, run.sizePx, run.rtl);
      if (!font) continue;
      // Glyphs are rendered opaque; the span's alpha is applied once, in Composite.
      const SDL_Color fg{Channel(span.color.r), Channel(span.color.g), Channel(span.color.b), 255};
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, shaped.c_str(), fg);
      if (!glyphs) continue;  // only spaces, or a font error
      // The rendered surface begins at the font's full ascent, so that value is used here and not
      // the capped one from FaceMetrics.
      Composite(out, glyphs, x, static_cast<int>(baseline) - TTF_FontAscent(font), span.color.a);
      SDL_FreeSurface(glyphs);
    }
  }
  return out;
}

}  // namespace tv
