#include "core/StringHelper.h"

#include <cmath>

namespace {
// The "{0}{1}" pattern: prefix, then the decimal id.
std::string Join(const char* prefix, int id) { return prefix + std::to_string(id); }
}  // namespace

std::string StringHelper::QuestionLevel(int id) { return Join(QUESTION_LEVEL, id); }
std::string StringHelper::HintLevel(int id) { return Join(HINT_LEVEL, id); }
std::string StringHelper::TipsLevel(int id) { return Join(TIPS_LEVEL, id); }

std::string StringHelper::StringColor(const std::string& str, ColorString color) {
  switch (color) {
    case ColorString::yellow: return "<color=yellow>" + str + "</color>";
    case ColorString::green: return "<color=green>" + str + "</color>";
    case ColorString::red: return "<color=red>" + str + "</color>";
  }
  return str;
}

std::string StringHelper::StringColorHexan(const std::string& str, const std::string& hexan) {
  return "<color=\"" + hexan + "\">" + str + "</color>";
}

float StringHelper::DecimalRounding(float value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double p = std::pow(10.0, decimals);
  const double x = static_cast<double>(value) * p;
  if (!std::isfinite(x)) return value;
  // A float carries about seven significant digits: closer than that to a whole number means
  // the whole number is what the value stands for.
  const double nearest = std::round(x);
  const double tolerance = std::fabs(x) * 1e-6 + 1e-9;
  const double whole = std::fabs(x - nearest) <= tolerance ? nearest : std::trunc(x);
  return static_cast<float>(whole / p);
}
