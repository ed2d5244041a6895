// The languages the game knows by name. The member names are the language names used
// everywhere as strings ("English", "Persian"); values 0 to 42 follow the platform's
// system-language numbering, Persian comes after them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

enum class LanguageName : int {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
  Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
  French = 14, German = 15, Greek = 16, Hebrew = 17,
  Hugarian = 18, Hungarian = 18,  // two spellings, one language
  Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24,
  Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30,
  SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
  Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41,
  Unknown = 42, Persian = 43,
};

// The member name ("Persian"); 18 reads "Hungarian"; a value outside the list reads "Unknown".
std::string LanguageNameString(LanguageName language);
// "Persian" -> LanguageName::Persian (both spellings of 18 are accepted); false on anything else.
bool ParseLanguageName(const std::string& name, LanguageName* out);

// Templates may give a language by name ("Persian") or by number (43).
namespace tv {
template <> bool ReadField<::LanguageName>(const Json& j, ::LanguageName& out, LoadContext& ctx);
}  // namespace tv
