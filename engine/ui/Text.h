// A user-interface text label: its string laid out inside its rect and drawn from the text
// cache, so an unchanged label costs one texture lookup a frame.
//
//   fontSize     canvas units (converted to output pixels at draw time)
//   font         "regular" or "bold"
//   alignment    one of nine positions; in templates "MiddleCenter" or its number (0..8)
//   lineSpacing  multiplies the line height
//   wrap         break lines at the rect's width (otherwise lines run on)
//   richText     <color=..>, <b>, <size=N> tags
//   bestFit      the largest size in [minSize, maxSize] that fits the rect
//
// Persian and Arabic paragraphs run right to left on their own (the first strong letter
// decides); digits and Latin words inside them keep reading left to right.
// Labels do not catch pointers unless raycastTarget is set.
#pragma once
#include <functional>
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextLayout.h"

namespace tv {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
// "MiddleCenter" -> TextAnchor::MiddleCenter; false on an unknown name.
bool ParseTextAnchor(const std::string& name, TextAnchor* out);
HAlign HorizontalOf(TextAnchor a);
VAlign VerticalOf(TextAnchor a);
// 0, 0.5 or 1 along each axis (x to the right, y up): where an anchor sits in a box.
Vec2 AnchorFraction(TextAnchor a);

// Multiplies the N of every <size=N> tag by k (rounded), leaving everything else as it is.
std::string ScaleSizeTags(const std::string& text, float k);

// Templates may name the anchor or give its number.
template <> bool ReadField<TextAnchor>(const Json& j, TextAnchor& out, LoadContext& ctx);

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  FontName font = "regular";
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;
  bool richText = true;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  Text() {
    raycastTarget = false;
    color = Color(0.196f, 0.196f, 0.196f, 1);
  }

  void SetText(const std::string& s) { text = s; }

  // The size the text wants, in canvas units: unwrapped width, and the height when wrapped
  // at the rect's width (at fontSize; best fit is not applied).
  float preferredWidth() const;
  float preferredHeight() const;

  // The layout in the rect, in canvas units (what the drawing will show, at 1 pixel per
  // canvas unit). Cached until the text, style or rect size changes.
  const TextLayoutResult& Layout() const;
  int lineCount() const { return static_cast<int>(Layout().lines.size()); }
  // The font size best fit chose (fontSize when best fit is off), in canvas units.
  int fittedSize() const { return Layout().sizePx; }
  // Where a caret after the last character sits, as a local rect (x, bottom, width 0, height).
  Rect EndCaretRect() const;

  // The style for drawing at `pixelsPerUnit` output pixels per canvas unit.
  TextStyle StyleAt(float pixelsPerUnit) const;

  void Draw(RenderContext& ctx) override;
  // Makes the texture Draw would draw if the label showed `shown`, at its rect and scale as
  // they stand, without drawing it or changing the label (a label that will change soon).
  void PrepareTexture(const std::string& shown);
  // The same to be done later: the label's box and style are taken now (the label may be
  // gone by then). Empty when there is nothing to draw.
  std::function<void()> TextureMaker(const std::string& shown);

 private:
  struct LayoutCache {
    std::string text;
    TextStyle style;
    float w = -1, h = -1;
    TextLayoutResult result;
  };
  mutable RuntimeOnly<LayoutCache> cache_;
  // The text with its <size=N> tags in output pixels, for the last scale drawn at.
  struct ScaledText {
    std::string source, scaled;
    float scale = 0;
  };
  const std::string& TextAt(float pixelsPerUnit) const;
  mutable RuntimeOnly<ScaledText> scaled_;
};

}  // namespace tv
