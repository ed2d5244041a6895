/*
 * Turns languages into their names and back through one table of pairs, which both directions scan
 * from the top. Values from templates come in through ReadField, which sends text to the parser
 * and whole numbers through a range check, and reports an error for the rest. A language added to
 * the enum needs a row here, otherwise it prints as "Unknown" and can't be read by name.
 */
#include "localization/LanguageName.h"

#include <utility>

namespace {

struct Entry {
  const char* name;
  LanguageName value;
};

// "Hungarian" is listed before "Hugarian" so that 18 prints with the usual spelling.
constexpr Entry kNames[] = {
    {"Afrikaans", LanguageName::Afrikaans}, {"Arabic", LanguageName::Arabic},
    {"Basque", LanguageName::Basque}, {"Belarusian", LanguageName::Belarusian},
    {"Bulgarian", LanguageName::Bulgarian}, {"Catalan", LanguageName::Catalan},
    {"Chinese", LanguageName::Chinese}, {"Czech", LanguageName::Czech},
    {"Danish", LanguageName::Danish}, {"Dutch", LanguageName::Dutch},
    {"English", LanguageName::English}, {"Estonian", LanguageName::Estonian},
    {"Faroese", LanguageName::Faroese}, {"Finnish", LanguageName::Finnish},
    {"French", LanguageName::French}, {"German", LanguageName::German},
    {"Greek", LanguageName::Greek}, {"Hebrew", LanguageName::Hebrew},
    {"Hungarian", LanguageName::Hungarian}, {"Hugarian", LanguageName::Hugarian},
    {"Icelandic", LanguageName::Icelandic}, {"Indonesian", LanguageName::Indonesian},
    {"Italian", LanguageName::Italian}, {"Japanese", LanguageName::Japanese},
    {"Korean", LanguageName::Korean}, {"Latvian", LanguageName::Latvian},
    {"Lithuanian", LanguageName::Lithuanian}, {"Norwegian", LanguageName::Norwegian},
    {"Polish", LanguageName::Polish}, {"Portuguese", LanguageName::Portuguese},
    {"Romanian", LanguageName::Romanian}, {"Russian", LanguageName::Russian},
    {"SerboCroatian", LanguageName::SerboCroatian}, {"Slovak", LanguageName::Slovak},
    {"Slovenian", LanguageName::Slovenian}, {"Spanish", LanguageName::Spanish},
    {"Swedish", LanguageName::Swedish}, {"Thai", LanguageName::Thai},
    {"Turkish", LanguageName::Turkish}, {"Ukrainian", LanguageName::Ukrainian},
    {"Vietnamese", LanguageName::Vietnamese}, {"ChineseSimplified", LanguageName::ChineseSimplified},
    {"ChineseTraditional", LanguageName::ChineseTraditional}, {"Unknown", LanguageName::Unknown},
    {"Persian", LanguageName::Persian},
};

}  // namespace

// The first row with the value wins, which is why the order of the two rows for 18 matters.
std::string LanguageNameString(LanguageName language) {
  for (const Entry& e : kNames)
    if (e.value == language) return e.name;
  return "Unknown";
}

// The match is exact, including upper and lower case: "persian" fails. On failure *out keeps its
// earlier value, and "Unknown" is itself a name that parses.
bool ParseLanguageName(const std::string& name, LanguageName* out) {
  for (const Entry& e : kNames)
    if (name == e.name) {
      *out = e.value;
      return true;
    }
  return false;
}

namespace tv {
template <> bool ReadField<::LanguageName>(const Json& j, ::LanguageName& out, LoadContext& ctx) {
  if (j.is_string()) {
    // A string ends in this branch either way, so a bad name reports one error and a number
    // written as text, such as "43", is refused.
    if (ParseLanguageName(j.get<std::string>(), &out)) return true;
    ctx.Error("unknown language: " + j.get<std::string>());
    return false;
  }
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    // Persian is the highest value, so 0 to 43 pass and 44 fails. A language added after it needs
    // this bound moved.
    if (v >= 0 && v <= static_cast<int>(::LanguageName::Persian)) {
      out = static_cast<::LanguageName>(v);
      return true;
    }
  }
  ctx.Error("expected a language name (\"Persian\") or its number");
  return false;
}
}  // namespace tv
