/*
 * Converts between UTF-8 bytes and code points, swaps digit sets, and parses typed numbers.
 * Utf8Next does the decoding, and Utf8Decode, Utf8Length and ToAsciiDigits loop over it;
 * Utf8Append does the encoding for Utf8Encode and ToPersianDigits. Both number parsers go through
 * Normalise, which rewrites the text as a bare ASCII number before a library converter reads it.
 * No state is kept between calls, and the parsers write their result only on success.
 */
#include "engine/core/Utf8.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tv {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Value of a digit in any of the three digit sets, or -1.
int DigitValue(char32_t cp) {
  if (cp >= U'0' && cp <= U'9') return static_cast<int>(cp - U'0');
  if (cp >= 0x06F0 && cp <= 0x06F9) return static_cast<int>(cp - 0x06F0);
  if (cp >= 0x0660 && cp <= 0x0669) return static_cast<int>(cp - 0x0660);
  return -1;
}

// Applied only at the two ends of the text; the same characters between digits make Normalise
// fail.
bool IsTrimmable(char32_t cp) {
  switch (cp) {
    case U' ': case U'\t': case U'\n': case U'\r': case U'\v': case U'\f':
    case 0x00A0:  // no-break space
    case 0x202F:  // narrow no-break space
    case 0x200E: case 0x200F: case 0x061C:  // LRM, RLM, ALM
      return true;
    default:
      return false;
  }
}

// Decodes and trims; turns the text into an ASCII number ("-12.5") or returns false.
bool Normalise(const std::string& text, bool allowPoint, std::string* ascii) {
  std::u32string s = Utf8Decode(text);
  size_t b = 0, e = s.size();
  while (b < e && IsTrimmable(s[b])) ++b;
  while (e > b && IsTrimmable(s[e - 1])) --e;
  if (b == e) return false;
  std::string out;
  // A plus is dropped because std::from_chars does not accept one, and U+2212 becomes an ASCII
  // minus. One sign is consumed at most, so the second in "--1" fails in the digit loop.
  if (s[b] == U'+' || s[b] == U'-' || s[b] == 0x2212) {
    if (s[b] != U'+') out.push_back('-');
    ++b;
  }
  int digits = 0;
  bool point = false;
  for (size_t i = b; i < e; ++i) {
    int d = DigitValue(s[i]);
    if (d >= 0) {
      out.push_back(static_cast<char>('0' + d));
      ++digits;
    } else if (allowPoint && !point && (s[i] == U'.' || s[i] == 0x066B)) {
      point = true;
      out.push_back('.');
    } else {
      return false;
    }
  }
  // Rejects a lone sign or point. One digit is enough, so ".5" and "5." pass when a point is
  // allowed.
  if (digits == 0) return false;
  *ascii = std::move(out);
  return true;
}
}  // namespace

bool Utf8Next(const std::string& text, size_t* pos, char32_t* cp) {
  size_t i = *pos;
  if (i >= text.size()) return false;
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  int len;
  char32_t v;
  // Smallest value that needs this length. A lower result is an overlong form: C0 80 decodes to 0,
  // below 0x80, and is refused.
  char32_t min;
  if (c < 0x80) {
    *cp = c;
    *pos = i + 1;
    return true;
  } else if ((c & 0xE0) == 0xC0) {
    len = 2; v = c & 0x1F; min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3; v = c & 0x0F; min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4; v = c & 0x07; min = 0x10000;
  } else {
    *cp = kReplacement;
    *pos = i + 1;
    return true;
  }
  // Must come before the loop, which reads up to byte i + len - 1.
  if (i + len > text.size()) {
    *cp = kReplacement;
    *pos = i + 1;
    return true;
  }
  for (int k = 1; k < len; ++k) {
    unsigned char cc = byte(i + k);
    // Only the lead byte is consumed, so the byte that broke the sequence is read afresh: C3 41
    // gives U+FFFD and then 'A'.
    if ((cc & 0xC0) != 0x80) {
      *cp = kReplacement;
      *pos = i + 1;
      return true;
    }
    // Each continuation byte adds six bits. DB B5 starts as 0x1B, and (0x1B << 6) | 0x35 gives
    // 0x6F5.
    v = (v << 6) | (cc & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
    *cp = kReplacement;
    *pos = i + 1;
    return true;
  }
  *cp = v;
  *pos = i + len;
  return true;
}

std::u32string Utf8Decode(const std::string& text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  size_t pos = 0;
  char32_t cp;
  while (Utf8Next(text, &pos, &cp)) out.push_back(cp);
  return out;
}

void Utf8Append(std::string* out, char32_t cp) {
  // Surrogates and out-of-range values are replaced first, so the bytes appended decode cleanly
  // again.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf8Encode(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) Utf8Append(&out, cp);
  return out;
}

size_t Utf8Length(const std::string& text) {
  size_t n = 0, pos = 0;
  char32_t cp;
  while (Utf8Next(text, &pos, &cp)) ++n;
  return n;
}

std::string ToPersianDigits(std::string text) {
  std::string out;
  // A Persian digit takes two bytes, so text made only of ASCII digits doubles in size.
  out.reserve(text.size() * 2);
  // Going byte by byte works because the bytes of a multi-byte sequence are 0x80 or above and
  // cannot match an ASCII digit.
  for (char c : text) {
    if (c >= '0' && c <= '9')
      Utf8Append(&out, 0x06F0 + static_cast<char32_t>(c - '0'));
    else
      out.push_back(c);
  }
  return out;
}

std::string ToAsciiDigits(std::string text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  char32_t cp;
  // start trails pos by one read, so [start, pos) is exactly the bytes behind cp.
  for (size_t start = 0; Utf8Next(text, &pos, &cp); start = pos) {
    if ((cp >= 0x06F0 && cp <= 0x06F9) || (cp >= 0x0660 && cp <= 0x0669))
      out.push_back(static_cast<char>('0' + DigitValue(cp)));
    else
      out.append(text, start, pos - start);  // keep the original bytes, even malformed ones
  }
  return out;
}

bool ParseInt(const std::string& text, int* out) {
  std::string ascii;
  if (!Normalise(text, false, &ascii)) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // ec reports overflow, as for "2147483648" with a 32-bit int.
  if (ec != std::errc() || end != ascii.data() + ascii.size()) return false;
  *out = value;
  return true;
}

bool ParseFloat(const std::string& text, float* out) {
  std::string ascii;
  if (!Normalise(text, true, &ascii)) return false;
  // strtod rather than std::from_chars: not every standard library parses floating point with
  // it (the browser build's does not). The text is plain "-12.5" by now; strtod reads the
  // locale's decimal point, so the point is put in as that.
  if (const char* point = std::localeconv()->decimal_point; point && *point && std::strcmp(point, ".") != 0) {
    if (size_t at = ascii.find('.'); at != std::string::npos) ascii.replace(at, 1, point);
  }
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  const double value = std::strtod(ascii.c_str(), &end);
  if (errno == ERANGE || end != ascii.c_str() + ascii.size()) return false;
  // A 40-digit number fits a double but not a float; the check keeps the cast below within range.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
  *out = static_cast<float>(value);
  return true;
}

}  // namespace tv
