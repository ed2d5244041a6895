/*
 * Pins down how text is turned into code points and back, how digits move between Persian and
 * ASCII forms, and which typed strings count as numbers. The two parser tests walk a table in
 * which nullopt marks input that must be refused. No state passes between the tests, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Utf8.h"

namespace tv {
namespace {

TEST(Utf8, DecodeEncodeRoundTripAndMalformedBytes) {
  // The characters take 1, 2, 2 and 4 bytes, so these 9 bytes must come back as 4 code points.
  const std::string text = "a\u00e9\u06f1\U0001F431";
  EXPECT_EQ(Utf8Decode(text), (std::u32string{U'a', 0xE9, 0x6F1, 0x1F431}));
  EXPECT_EQ(Utf8Encode(Utf8Decode(text)), text);
  EXPECT_EQ(Utf8Length(text), 4u);
  // Stray continuation byte, truncated sequence, overlong '/', encoded surrogate.
  EXPECT_EQ(Utf8Decode("\x80" "a\xE2\x82"), (std::u32string{0xFFFD, U'a', 0xFFFD, 0xFFFD}));
  // Each byte of a rejected sequence yields its own U+FFFD: two here, three for the surrogate
  // below.
  EXPECT_EQ(Utf8Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
  EXPECT_EQ(Utf8Decode("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(Utf8, DigitConversion) {
  EXPECT_EQ(ToPersianDigits("Level 120: 3/4"), "Level \u06f1\u06f2\u06f0: \u06f3/\u06f4");
  EXPECT_EQ(ToPersianDigits("\u0645\u0631\u062d\u0644\u0647 7"), "\u0645\u0631\u062d\u0644\u0647 \u06f7");
  EXPECT_EQ(ToAsciiDigits("\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9\u06f0"), "1234567890");
  EXPECT_EQ(ToAsciiDigits("\u0660\u0669 x \u06f5"), "09 x 5");
  EXPECT_EQ(ToAsciiDigits(ToPersianDigits("0123456789")), "0123456789");
  // The literal is split because a hex escape swallows every hex digit after it: \xFF1 would be
  // read as one escape.
  EXPECT_EQ(ToAsciiDigits("\xFF" "1"), "\xFF" "1");  // bytes it does not understand are kept
}

TEST(Utf8, ParseInt) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"42", 42},
      {"  -7 ", -7},
      {"+15", 15},
      {"\u06f1\u06f2", 12},                  // Persian
      {"\u0663\u0660", 30},                  // Arabic-Indic
      {"\u200f\u06f5\u06f0\u200e", 50},      // bidi marks around a typed answer
      {"\u2212\u06f3", -3},                  // minus sign
      {"\u00a09\u00a0", 9},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"\u06f1x", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& c : cases) {
    // A start value that no row expects, so a parser that writes its output before it fails is
    // caught by the second check.
    int v = -12345;
    const bool ok = ParseInt(c.text, &v);
    EXPECT_EQ(ok, c.value.has_value()) << c.text;
    EXPECT_EQ(v, c.value.value_or(-12345)) << c.text;  // untouched on failure
  }
}

TEST(Utf8, ParseFloat) {
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"1.5", 1.5f},
      {" -0.25 ", -0.25f},
      {".5", 0.5f},
      {"3.", 3.0f},
      {"\u06f1\u066b\u06f5", 1.5f},  // Persian digits, Arabic decimal separator
      {"\u06f2.\u06f5", 2.5f},
      {"7", 7.0f},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e5", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1,5", std::nullopt},
      {"4f", std::nullopt},
      {"1000000000000000000000000000000000000000000", std::nullopt},  // beyond float
  };
  for (const auto& c : cases) {
    float v = -99.f;
    const bool ok = ParseFloat(c.text, &v);
    EXPECT_EQ(ok, c.value.has_value()) << c.text;
    // On refused rows both sides are -99, which shows that v was left alone.
    EXPECT_FLOAT_EQ(v, c.value.value_or(-99.f)) << c.text;
  }
}

}  // namespace
}  // namespace tv
