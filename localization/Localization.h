// Text by key in the current language.
//
//   Localization::Get("s_Noti")            // "Notice" / "توجه"
//   Localization::SetLanguage("English")   // every text follows (CHANGE_LANGUAGE)
//
// The language is known by name. Its first read takes the stored preference "Language"
// (default "Persian"); start-up then sets "Persian" anyway, so a language chosen in the
// settings lasts until the game is restarted. Setting a different language stores it (when
// the table knows it), selects the matching locale and posts CHANGE_LANGUAGE; setting the same
// one does nothing.
//
// The table is content/Localization.csv (see LocalizationTable.h). A key that is missing gives
// the key itself (logged once per key); a cell left empty for the current locale falls back to
// the first language that has the text. No table at all gives empty texts and one error line.
#pragma once
#include <string>
#include <vector>

#include "localization/LocalizationTable.h"

class Localization {
 public:
  static constexpr const char* kDefaultLanguage = "Persian";
  static constexpr const char* kResource = "Localization.csv";

  // The current language's name.
  static std::string language();
  static void SetLanguage(const std::string& value);

  // The text of `key` in the selected locale.
  static std::string Get(const std::string& key);
  // Selects the locale matching language(): "English" the first, "Persian" the second; any other
  // language leaves the locale as it is.
  static void RefreshLocalizationLanguage();

  // True when the texts shown now are Persian (the selected locale): they read right to left
  // and numbers in them are written with Persian digits.
  static bool IsPersian();

  // The text table (loaded on first use).
  static const LocalizationTable& Table();
  static bool IsLoaded();
  // The header's language names.
  static const std::vector<std::string>& Languages();
  // Index of the current language among them; -1 until resolved.
  static int LanguageIndex();
  // Why the table could not be loaded (empty when it was).
  static const std::string& LoadError();

  // Where the table comes from: a file (default: the content folder's Localization.csv), or
  // text given directly. Either forgets the loaded table; the next use loads again.
  static void SetTablePath(const std::string& path);
  static void SetTableText(const std::string& text, const std::string& source = kResource);
  // Back to the first-use state, with the default table path (tests).
  static void ResetForTests();
};

// ASCII digits to Persian ones, leaving rich-text tags ("<size=40>", "<color=#ff0000>") as they are;
// the signs that go with numbers too: "%" to "٪", "50,000" to "۵۰٬۰۰۰", "1.5" to "۱٫۵", "x3" to "×۳".
std::string PersianDigitsOutsideTags(const std::string& text);
// A number as the current language writes it: PersianDigitsOutsideTags in Persian, else as it is.
std::string LocalFigures(const std::string& text);
