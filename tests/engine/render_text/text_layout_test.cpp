/*
 * Checks how styled text becomes positioned runs and then pixels: tags are parsed into spans,
 * lines are broken and ordered by direction, the block is aligned or fitted to a box, and the
 * result is drawn. Most tests inspect what LayoutText returns and use MeasureText as the ruler, so
 * few expected values are tied to one font's widths. Fonts and the text and emoji caches are
 * shared by the whole process. The test that hides the fonts therefore clears them on its way in
 * and out, and a global environment releases everything at the end.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Emoji.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"

namespace tv {
namespace {

// googletest calls this TearDown once, after the last test has run, so fonts loaded by one test
// stay available to the next.
class TextEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    TextCache::Clear();
    ClearEmojiCache();
    Fonts::Shutdown();
  }
};
// Registration happens during static initialisation, before the tests start. googletest takes
// ownership of the object and deletes it, so nothing here may do so.
[[maybe_unused]] auto* const kEnv = ::testing::AddGlobalTestEnvironment(new TextEnvironment);

// Keeps the order of line.runs, which is left to right on screen; the text inside each run stays
// in reading order.
std::vector<std::string> VisualRuns(const TextLine& line) {
  std::vector<std::string> out;
  for (const TextRun& r : line.runs) out.push_back(r.text);
  return out;
}

TextStyle Style(int sizePx = 40) {
  TextStyle s;
  s.sizePx = sizePx;
  return s;
}

// ---- rich text --------------------------------------------------------------------------------

TEST(RichText, TagsNestAndUnknownTagsStayText) {
  const TextStyle base = Style(40);
  const Color red(1, 0, 0, 1);
  const Color blue(0, 0, 1, 1);
  struct Expect {
    std::string text;
    Color color;
    bool bold;
    int size;
  };
  // A span carries every tag open at that point: in the third case "s" is red, bold and 20 px, and
  // "x" is back to the base style. Closing an inner colour returns to the outer one, not to the
  // base. A tag that is unknown, has a bad value or closes nothing stays as text and does not
  // split the span around it.
  const struct {
    const char* input;
    std::vector<Expect> spans;
  } cases[] = {
      {"plain", {{"plain", base.color, false, 40}}},
      {"<b>bold</b> plain", {{"bold", base.color, true, 40}, {" plain", base.color, false, 40}}},
      {"<color=red>r<b>rb<size=20>s</size></b></color>x",
       {{"r", red, false, 40}, {"rb", red, true, 40}, {"s", red, true, 20}, {"x", base.color, false, 40}}},
      {"<color=#0000ff>a<color=red>b</color>c</color>",
       {{"a", blue, false, 40}, {"b", red, false, 40}, {"c", blue, false, 40}}},
      // Each kind closes its own latest opening, whatever the order.
      {"<b><color=red>a</b>b</color>", {{"a", red, true, 40}, {"b", red, false, 40}}},
      {"<i>x</i>", {{"<i>x</i>", base.color, false, 40}}},
      {"<color=nonsense>x</color>", {{"<color=nonsense>x</color>", base.color, false, 40}}},
      {"</b>a < b <size=0>", {{"</b>a < b <size=0>", base.color, false, 40}}},
      {"<<b>x", {{"<", base.color, false, 40}, {"x", base.color, true, 40}}},
      {"<color=#ff000080>h", {{"h", Color(1, 0, 0, 128 / 255.f), false, 40}}},
  };
  for (const auto& c : cases) {
    const auto spans = ParseRichText(c.input, base);
    // Must be an ASSERT: the loop indexes the expected spans by the same i and would read past
    // their end if the parser returned more.
    ASSERT_EQ(spans.size(), c.spans.size()) << c.input;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text) << c.input;
      EXPECT_EQ(spans[i].color, c.spans[i].color) << c.input << " span " << i;
      EXPECT_EQ(spans[i].bold, c.spans[i].bold) << c.input << " span " << i;
      EXPECT_EQ(spans[i].sizePx, c.spans[i].size) << c.input << " span " << i;
    }
  }
  TextStyle off = base;
  off.richText = false;
  ASSERT_EQ(ParseRichText("<b>x</b>", off).size(), 1u);
  EXPECT_EQ(ParseRichText("<b>x</b>", off)[0].text, "<b>x</b>");
}

TEST(RichText, ColourNames) {
  Color c;
  ASSERT_TRUE(ParseTextColor("orange", &c));
  EXPECT_EQ(c, Color(1, 165 / 255.f, 0, 1));
  // Quotes around the name and capital letters are accepted.
  ASSERT_TRUE(ParseTextColor("\"Yellow\"", &c));
  EXPECT_EQ(c, Color(1, 1, 0, 1));
  // Each digit of the short form is doubled, so #f00 means #ff0000.
  ASSERT_TRUE(ParseTextColor("#f00", &c));
  EXPECT_EQ(c, Color(1, 0, 0, 1));
  // Five digits, a letter that is not hexadecimal and an empty string all make the parser return
  // false.
  EXPECT_FALSE(ParseTextColor("#12345", &c));
  EXPECT_FALSE(ParseTextColor("#gg0000", &c));
  EXPECT_FALSE(ParseTextColor("", &c));
}

// ---- line breaking ----------------------------------------------------------------------------

TEST(LineBreak, EqualWordsFillLinesGreedily) {
  const TextStyle st = Style(40);
  const float word = MeasureText("abcd", st).x;
  const float two = MeasureText("abcd abcd", st).x;
  const float space = two - 2 * word;
  ASSERT_GT(word, 0);
  ASSERT_GT(space, 0);
  std::string text;
  for (int i = 0; i < 12; ++i) text += i ? " abcd" : "abcd";
  // Three words fit; a fourth does not.
  const float boxW = MeasureText("abcd abcd abcd", st).x + 1;
  // Guards the premise: if the extra pixel were enough for a fourth word, the line counts below
  // would mean nothing.
  ASSERT_LT(boxW, MeasureText("abcd abcd abcd abcd", st).x);
  const auto r = LayoutText(text, st, boxW, 0);
  // Twelve words at three to a line.
  ASSERT_EQ(r.lines.size(), 4u);
  for (const auto& l : r.lines) EXPECT_EQ(l.text, "abcd abcd abcd");
  // Two pixels less leaves the box one pixel narrower than three words, so two fit and twelve
  // words need six lines.
  EXPECT_EQ(LayoutText(text, st, boxW - 2, 0).lines.size(), 6u);  // now only two per line
  // This box is just as wide as two words and their space: a line that fills the box exactly still
  // fits.
  for (const auto& l : LayoutText(text, st, 2 * word + space, 0).lines) EXPECT_EQ(l.text, "abcd abcd");
  TextStyle noWrap = st;
  noWrap.wrap = false;
  EXPECT_EQ(LayoutText(text, noWrap, boxW, 0).lines.size(), 1u);
  // Without wrapping only newlines break the text, and the empty line between two of them counts,
  // which gives four.
  EXPECT_EQ(LayoutText("abcd\nabcd\n\nabcd", noWrap, 0, 0).lines.size(), 4u);
}

// Every line fits and no line could have taken the next line's first word.
void ExpectGreedyBreaks(const std::string& text, const TextStyle& st, float boxW) {
  // The text must use single spaces and have no word wider than the box, since a split word would
  // fail the checks on joining and on greedy breaks.
  const auto r = LayoutText(text, st, boxW, 0);
  std::string joined;
  for (size_t i = 0; i < r.lines.size(); ++i) {
    EXPECT_LE(r.lines[i].width, boxW) << r.lines[i].text;
    if (i + 1 < r.lines.size()) {
      const std::string next = r.lines[i + 1].text;
      // When the next line is a single word, find returns npos and substr takes the whole line.
      const std::string firstWord = next.substr(0, next.find(' '));
      EXPECT_GT(MeasureText(r.lines[i].text + " " + firstWord, st).x, boxW) << r.lines[i].text;
    }
    // The space at a break belongs to neither line, so it is put back here. Line text is in
    // reading order, so this holds for right-to-left text too.
    joined += (i ? " " : "") + r.lines[i].text;
  }
  EXPECT_EQ(joined, text);  // broken at spaces only, nothing lost
}

TEST(LineBreak, EnglishAndPersianBreakAtSpaces) {
  const TextStyle st = Style(40);
  const std::string english = "The quick brown fox jumps over the lazy dog while the cat sleeps on a warm mat";
  ExpectGreedyBreaks(english, st, 420);
  EXPECT_EQ(LayoutText(english, st, 420, 0).lines.size(), 4u);  // measured with Noto Sans 40 px
  const std::string persian =
      "\u0627\u06cc\u0646 \u06cc\u06a9 \u062c\u0645\u0644\u0647\u0654 \u0637\u0648\u0644\u0627\u0646\u06cc "
      "\u0641\u0627\u0631\u0633\u06cc \u0627\u0633\u062a \u06a9\u0647 \u0628\u0627\u06cc\u062f \u062f\u0631 "
      "\u0686\u0646\u062f \u062e\u0637 \u0628\u0634\u06a9\u0646\u062f";
  const auto r = LayoutText(persian, st, 300, 0);
  EXPECT_GE(r.lines.size(), 3u);
  for (const auto& l : r.lines) EXPECT_TRUE(l.rtl);
  ExpectGreedyBreaks(persian, st, 300);
}

TEST(LineBreak, WordLongerThanTheBoxIsSplit) {
  const TextStyle st = Style(40);
  const std::string word = "Supercalifragilisticexpialidocious";
  // The long word does not begin on the line of "go": it starts a new line and is cut from there.
  const auto r = LayoutText("go " + word + " now", st, 200, 0);
  ASSERT_GE(r.lines.size(), 4u);
  EXPECT_EQ(r.lines.front().text, "go");
  std::string rebuilt;
  for (size_t i = 1; i < r.lines.size(); ++i) {
    const std::string& piece = r.lines[i].text;
    EXPECT_LE(r.lines[i].width, 200.f) << piece;
    ASSERT_FALSE(piece.empty());
    // Joined with nothing between, because a cut inside a word drops no character. The space
    // before "now" is inside the last piece.
    rebuilt += piece;
    // Each piece is as long as it can be: one more letter would not fit.
    if (i + 1 < r.lines.size()) {
      // Taking one byte as one letter works only because the word is plain ASCII.
      EXPECT_GT(MeasureText(piece + r.lines[i + 1].text[0], st).x, 200.f) << piece;
    }
  }
  // The word's last piece shares its line with "now".
  EXPECT_EQ(rebuilt, word + " now");
  // A box narrower than one letter still makes progress, one letter per line.
  EXPECT_EQ(LayoutText("abc", st, 1, 0).lines.size(), 3u);
  // A very long word (a crafted server text) is cut into full lines with nothing lost.
  std::string huge;
  // 30000 letters without a space, so every break has to be a cut inside the word.
  for (int i = 0; i < 3000; ++i) huge += "abcdefghij";
  const auto big = LayoutText(huge, st, 600, 0);
  std::string all;
  for (size_t i = 0; i < big.lines.size(); ++i) {
    EXPECT_LE(big.lines[i].width, 600.f);
    if (i + 1 < big.lines.size()) {
      // A loose bound replaces measuring one more letter at each of the many breaks; only the last
      // line may be short.
      EXPECT_GT(big.lines[i].width, 500.f) << i;
    }
    all += big.lines[i].text;
  }
  EXPECT_EQ(all, huge);
}

// ---- bidi -------------------------------------------------------------------------------------

TEST(Bidi, MixedLineRunsAreInVisualOrder) {
  const std::string salam = "\u0633\u0644\u0627\u0645";
  const std::string d12 = "\u06f1\u06f2";
  // The text is in reading order and the expected runs go from left to right on screen. In the
  // first case the reading order is word, digits, "Hello", and the runs come out reversed. The
  // space after the Persian word is part of its run and stays at the end of the string, though it
  // is drawn to the left of the word. The digits form a run that is not right to left, so they are
  // never reversed.
  const struct {
    std::string text;
    TextDirection dir;
    std::vector<std::string> visual;
    std::vector<bool> rtl;
  } cases[] = {
      // Persian paragraph: the Latin word ends up leftmost, the digits keep their order.
      {salam + " " + d12 + " Hello", TextDirection::Auto, {"Hello", " ", d12, salam + " "}, {false, true, false, true}},
      // English paragraph holding a Persian phrase with digits.
      {"Hello " + salam + " " + d12 + " world", TextDirection::Auto,
       {"Hello ", d12, salam + " ", " ", "world"}, {false, false, true, false, false}},
      // Brackets inside Persian come from the Latin font, drawn right to left.
      {"(" + salam + ")", TextDirection::Auto, {")", salam, "("}, {true, true, true}},
      // Forced direction: a Latin-only line in an RTL paragraph is still one LTR run.
      {"abc 12", TextDirection::RTL, {"abc 12"}, {false}},
  };
  for (const auto& c : cases) {
    TextStyle st = Style(40);
    st.direction = c.dir;
    const auto r = LayoutText(c.text, st, 0, 0);
    // A box of 0 by 0 sets no limit, so the text stays on one line however long it is.
    ASSERT_EQ(r.lines.size(), 1u) << c.text;
    EXPECT_EQ(VisualRuns(r.lines[0]), c.visual) << c.text;
    std::vector<bool> rtl;
    for (const auto& run : r.lines[0].runs) rtl.push_back(run.rtl);
    EXPECT_EQ(rtl, c.rtl) << c.text;
    // Runs tile the line from left to right.
    float x = 0;
    for (const auto& run : r.lines[0].runs) {
      EXPECT_FLOAT_EQ(run.x, x);
      x += run.width;
    }
  }
}

TEST(Bidi, FontFacesFollowScript) {
  const auto r = LayoutText("\u0633\u0644\u0627\u0645 Hi \U0001F431", Style(40), 0, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  std::vector<FontFace> faces;
  for (const auto& run : r.lines[0].runs) faces.push_back(run.face);
  // Visual: emoji, space, "Hi", space, Persian word.
  ASSERT_EQ(faces.size(), 4u);
  // The space after the Persian word belongs to that word's run, as in the cases above, which
  // makes four runs and puts the word at index 3.
  EXPECT_EQ(faces[0], FontFace::Emoji);
  // 136 x 40 / 109 is about 49.9 px.
  EXPECT_NEAR(r.lines[0].runs[0].width, 136.f * 40 / 109, 0.01);  // the strike scaled to 40 px
  EXPECT_EQ(faces[2], FontFace::Latin);
  EXPECT_EQ(faces[3], FontFace::Arabic);
}

// ---- alignment and best fit -------------------------------------------------------------------

TEST(Layout, AlignmentInsideTheBox) {
  const struct {
    HAlign h;
    VAlign v;
    float x, y;  // expected offsets as fractions of the free space
  } cases[] = {
      {HAlign::Left, VAlign::Top, 0, 0},
      {HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
      {HAlign::Right, VAlign::Bottom, 1, 1},
  };
  for (const auto& c : cases) {
    TextStyle st = Style(30);
    st.hAlign = c.h;
    st.vAlign = c.v;
    const auto r = LayoutText("Hi", st, 400, 300);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NEAR(r.lines[0].x, (400 - r.lines[0].width) * c.x, 0.01);
    // The vertical offset uses the height of the whole block, which here is a single line.
    EXPECT_NEAR(r.lines[0].y, (300 - r.height) * c.y, 0.01);
  }
  TextStyle st = Style(30);
  st.hAlign = HAlign::Right;  // an RTL paragraph keeps the alignment it is given
  const auto r = LayoutText("\u0633\u0644\u0627\u0645", st, 400, 100);
  EXPECT_NEAR(r.lines[0].x + r.lines[0].width, 400, 0.01);
}

TEST(Layout, BestFitPicksTheLargestSizeThatFits) {
  TextStyle st = Style(40);
  st.bestFit = true;
  st.minSizePx = 10;
  st.maxSizePx = 80;
  const std::string text = "How many <b>triangles</b> can you see in this picture?";
  const float boxW = 500, boxH = 150;
  const auto r = LayoutText(text, st, boxW, boxH);
  // The size has to lie strictly between the limits, or the check at one size larger would not
  // show that the box is what stopped the growth.
  ASSERT_GT(r.sizePx, 10);
  ASSERT_LT(r.sizePx, 80);
  EXPECT_LE(r.height, boxH);
  EXPECT_LE(r.width, boxW);
  TextStyle bigger = st;
  // With best fit off the size is used as given, so the layout one step larger can be measured.
  bigger.bestFit = false;
  bigger.sizePx = r.sizePx + 1;
  // Only the height is tested, since a larger size wraps into more lines before it becomes too
  // wide.
  EXPECT_GT(LayoutText(text, bigger, boxW, boxH).height, boxH);
  // Short text in a big box reaches the maximum; nothing fits -> the minimum.
  EXPECT_EQ(LayoutText("Hi", st, 1000, 1000).sizePx, 80);
  // The minimum is returned even though the text overflows the box, so callers cannot take the
  // size as proof of a fit.
  EXPECT_EQ(LayoutText(text, st, 20, 5).sizePx, 10);
  // Size tags scale with the chosen size.
  const auto tagged = LayoutText("a<size=80>b</size>", st, 1000, 1000);
  ASSERT_EQ(tagged.sizePx, 80);
  ASSERT_EQ(tagged.lines[0].runs.size(), 2u);
  // The tag asks for 80 where the style's own size is 40, a factor of 2; at the chosen size of 80
  // that becomes 160.
  EXPECT_EQ(tagged.lines[0].runs[1].sizePx, 160);
}

// ---- fonts ------------------------------------------------------------------------------------

TEST(Fonts, MissingFontsAreReportedNotFatal) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("tolvary_nofonts_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::string> errors;
  // The sink holds a reference to errors, so it has to be removed before this test returns. The
  // filter keeps unrelated log lines from satisfying the check at the end.
  const int sink = Log::AddSink([&](const std::string& line) {
    if (line.find("NotoSans") != std::string::npos) errors.push_back(line);
  });
  ::setenv("TOLVARY_FONT_DIR", dir.c_str(), 1);
  // Fonts and emoji already loaded by earlier tests would still be found, so both caches are
  // emptied once the variable points at the empty folder.
  Fonts::Clear();
  ClearEmojiCache();
  EXPECT_EQ(Fonts::Directory(), dir.string() + "/");
  EXPECT_EQ(Fonts::Get("regular", 40, FontFace::Latin), nullptr);
  // With no font at all the surface still comes back at the full size asked for, so callers need
  // no special path.
  SDL_Surface* s = RenderText("Hello \u0633\u0644\u0627\u0645 \U0001F431", Style(40), 200, 60);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->h, 60);
  SDL_FreeSurface(s);
  EXPECT_EQ(RenderEmoji("\U0001F431"), nullptr);
  ::unsetenv("TOLVARY_FONT_DIR");
  Log::RemoveSink(sink);
  // Runs after the variable is unset, so that the next lookup starts afresh; the last check proves
  // that fonts load again.
  Fonts::Clear();
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(errors.empty());
  EXPECT_NE(Fonts::Get("bold", 40, FontFace::Arabic), nullptr);  // back to the real folder
}

// ---- rendering --------------------------------------------------------------------------------

struct Pixel {
  Uint8 r, g, b, a;
};
// RGBA32 is defined by byte order, so the bytes are red, green, blue, alpha on any machine. x and
// y must lie inside the surface, as nothing checks them, and the pitch is in bytes.
Pixel At(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(RenderText, DemoParagraphsRenderToPng) {
  TextStyle st = Style(44);
  st.color = Color(0.15f, 0.15f, 0.2f, 1);
  st.hAlign = HAlign::Center;
  st.vAlign = VAlign::Middle;
  const std::string text =
      // "Level ۱۲: tap the blue (Start) button 🐱" in Persian, with a Latin word and digits.
      "\u0645\u0631\u062d\u0644\u0647\u0654 \u06f1\u06f2: \u0631\u0648\u06cc \u062f\u06a9\u0645\u0647\u0654 "
      "<color=blue>\u0622\u0628\u06cc</color> (Start) \u0628\u0632\u0646 \U0001F431\n"
      "<b>Level 12:</b> tap the <color=#e03030>red</color> button, then the <size=56>big</size> one "
      "\U0001F389\U0001F468\u200D\U0001F469\u200D\U0001F467";
  SDL_Surface* s = RenderText(text, st, 1000, 420);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1000);
  EXPECT_EQ(s->h, 420);
  // At reads four bytes per pixel in this order, so the counts below depend on this format.
  EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  int inked = 0, colourful = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const Pixel p = At(s, x, y);
      if (p.a > 128) {
        ++inked;
        // The base colour is about (38, 38, 51), whose channels differ by 13 at most, so plain
        // text is not counted and only tagged words and emoji are.
        if (std::abs(p.r - p.g) > 60 || std::abs(p.g - p.b) > 60) ++colourful;
      }
    }
  }
  EXPECT_GT(inked, 5000);
  EXPECT_GT(colourful, 500);  // blue and red words and the emoji

  const auto png = std::filesystem::path(::testing::TempDir()) / "text_demo.png";
  EXPECT_EQ(IMG_SavePNG(s, png.c_str()), 0) << IMG_GetError();
  EXPECT_TRUE(std::filesystem::exists(png));
  // The copy is written only when the variable is set and not empty; a normal run leaves just the
  // file in the test folder.
  if (const char* out = std::getenv("TOLVARY_TEXT_DEMO_OUT"); out && *out) {
    // A copy on a light card, for looking at.
    SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(card, nullptr, SDL_MapRGBA(card->format, 250, 245, 232, 255));
    SDL_BlitSurface(s, nullptr, card, nullptr);
    EXPECT_EQ(IMG_SavePNG(card, out), 0) << IMG_GetError();
    SDL_FreeSurface(card);
  }
  SDL_FreeSurface(s);
}

TEST(RenderText, NoBoxTakesTheTextSize) {
  SDL_Surface* s = RenderText("Hello", Style(40), 0, 0);
  ASSERT_NE(s, nullptr);
  const Vec2 size = MeasureText("Hello", Style(40));
  // Sizes are rounded up so that a part of a pixel is not cut off: a width of 101.2 gives 102.
  EXPECT_EQ(s->w, static_cast<int>(std::ceil(size.x)));
  EXPECT_EQ(s->h, static_cast<int>(std::ceil(size.y)));
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace tv
