// UTF-8 helpers and number parsing that understands Persian and Arabic-Indic digits.
#pragma once
#include <cstddef>
#include <string>

namespace tv {

// Reads one code point at text[*pos] and advances *pos. Malformed or truncated sequences,
// overlong forms, surrogates and values above U+10FFFF read as U+FFFD (one byte consumed).
// Returns false only at the end of the string.
bool Utf8Next(const std::string& text, size_t* pos, char32_t* cp);
// Whole-string conversions (malformed bytes become U+FFFD).
std::u32string Utf8Decode(const std::string& text);
std::string Utf8Encode(const std::u32string& text);
void Utf8Append(std::string* out, char32_t cp);
// Number of code points.
size_t Utf8Length(const std::string& text);

// ASCII 0-9 -> Persian ۰-۹ (U+06F0..U+06F9); everything else is kept.
std::string ToPersianDigits(std::string text);
// Persian ۰-۹ and Arabic-Indic ٠-٩ (U+0660..U+0669) -> ASCII; everything else is kept.
std::string ToAsciiDigits(std::string text);

// Strict number parsing for typed answers. Accepts ASCII, Persian and Arabic-Indic digits
// (mixed freely), one optional leading sign ('+', '-' or U+2212), and surrounding white space
// (including no-break space and the bidi marks a Persian keyboard may insert). Anything else
// (empty, "12a", "1 2", "--1", out of range) is rejected and *out is left untouched.
bool ParseInt(const std::string& text, int* out);
// As ParseInt, plus one decimal separator ('.' or the Arabic decimal separator U+066B) with
// digits on at least one side. No exponents, no "inf"/"nan".
bool ParseFloat(const std::string& text, float* out);

}  // namespace tv
