// Text layout and rasterisation: rich text, word wrap, best fit, Persian/Arabic shaping with
// bidirectional ordering, per-script font fallback and colour emoji.
//
// Pipeline for each paragraph ('\n' separated): rich-text tags become styled spans; FriBidi
// gives every character its embedding level; the text is cut into items of one style, one
// level and one font face (Noto Sans Arabic for Arabic script, Noto Sans for the rest, Noto
// Color Emoji for emoji sequences); lines are broken greedily at spaces (a word wider than the
// box is split between characters); each line's items are put in visual order (rule L2) and
// each is shaped in its own direction, so "۱۲" and Latin words inside Persian stay left to
// right while the Persian reads right to left.
//
// Rendered surfaces are SDL_PIXELFORMAT_RGBA32 with STRAIGHT (not premultiplied) alpha and
// blend mode SDL_BLENDMODE_BLEND, transparent where there is no text.
// Like the font and texture caches it uses, this is for the main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"

typedef struct SDL_Surface SDL_Surface;

namespace tv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
// Auto takes the paragraph direction from its first strong letter (LTR if there is none).
enum class TextDirection { Auto, LTR, RTL };

struct TextStyle {
  std::string family = "regular";  // "regular" or "bold"
  int sizePx = 40;
  Color color = Color::Black();
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float lineSpacing = 1.0f;  // multiplies the line height
  bool wrap = true;
  bool richText = true;
  // Best fit: the largest size in [minSizePx, maxSizePx] whose layout fits the box (sizePx is
  // then ignored, and <size=N> tags scale with the chosen size). minSizePx if nothing fits.
  bool bestFit = false;
  int minSizePx = 10;
  int maxSizePx = 40;
  TextDirection direction = TextDirection::Auto;
  bool operator==(const TextStyle&) const = default;
};

// A stretch of text with one look, after the rich-text tags are taken out.
struct RichSpan {
  std::string text;
  Color color;
  bool bold = false;
  int sizePx = 0;
};

// Tags: <color=#rgb|#rrggbb|#rrggbbaa|name> </color>, <b> </b>, <size=N> </size>; they nest, and
// each kind closes its own latest opening. Names: red green blue yellow white black orange
// purple cyan magenta grey gray brown pink lime navy teal silver maroon olive aqua fuchsia
// lightblue darkblue. Any other tag, a bad value or an unmatched closing tag is kept as text.
// With style.richText false the whole text is one span. Adjacent spans with the same look merge.
std::vector<RichSpan> ParseRichText(const std::string& text, const TextStyle& style);
// Colour by name or hex as in the tags above.
bool ParseTextColor(const std::string& value, Color* out);

// One shaped piece of a line.
struct TextRun {
  std::string text;  // UTF-8 in logical (reading) order
  bool rtl = false;  // shaped and drawn right to left
  int level = 0;     // bidi embedding level
  FontFace face = FontFace::Latin;
  int span = 0;      // index into TextLayoutResult::spans
  int sizePx = 0;    // after best fit
  float x = 0;       // left edge, relative to the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // visual order, left to right
  std::string text;           // the line's characters in reading order (no trailing spaces)
  float x = 0, y = 0;         // top-left in the box
  float width = 0;
  float ascent = 0, descent = 0;
  bool rtl = false;           // paragraph direction
};

struct TextLayoutResult {
  std::vector<RichSpan> spans;
  std::vector<TextLine> lines;
  float width = 0, height = 0;  // extent of the text itself
  int sizePx = 0;               // base size used (the best-fit result when bestFit)
};

// Lays text out in a box. boxW <= 0 means no width limit (no wrapping); boxH <= 0 means no
// height limit (best fit then only looks at the width). Alignment is applied inside the box
// (or inside the text's own extent where the box has no size).
TextLayoutResult LayoutText(const std::string& text, const TextStyle& style, float boxW, float boxH);

// Renders text into a new boxW x boxH surface (owned by the caller). A box side <= 0 takes the
// text's own size. Never nullptr unless SDL cannot allocate; missing fonts give empty pixels.
SDL_Surface* RenderText(const std::string& text, const TextStyle& style, int boxW, int boxH);

// Preferred size of the text when wrapped at maxWidth (<= 0: no wrapping), at style.sizePx.
Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth = 0);

}  // namespace tv
