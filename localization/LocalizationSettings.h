// The asset side of localization: the locales (English first, Persian second), the selected
// locale, its string table "LocalizationDB" (the locale's column of the text table) and the
// per-locale assets that LocalizeImageEvent / LocalizeFontEvent pick from. Components that show
// a locale's asset listen for SelectedLocaleChanged.
//
// Initialisation loads the text table and selects the start-up locale (the stored language
// when it is a locale, otherwise Persian). Start-up waits on InitializationOperation().
#pragma once
#include <functional>
#include <string>
#include <vector>

struct Locale {
  std::string name;  // the language name, as in the text table's header ("English")
  std::string code;  // "en", "fa"
};

// Something that finishes later; here it finishes inside the first call that needs it, so
// waiting on it costs at most one frame.
struct AsyncOperation {
  bool isDone = false;
  std::string error;  // empty when it succeeded
  bool IsDone() const { return isDone; }
};

class LocalizationSettings {
 public:
  static constexpr const char* kStringTable = "LocalizationDB";

  static const std::vector<Locale>& Locales();
  // Starts initialisation (once) and returns its state.
  static const AsyncOperation& InitializationOperation();
  static const Locale& SelectedLocale();
  static int SelectedLocaleIndex();
  // Selects locale `index` (ignored when out of range); listeners hear it when it changed.
  static void SetSelectedLocale(int index);
  static int LocaleIndex(const std::string& name);

  // The entry `key` of string table `table` in the selected locale. *found tells a missing
  // entry (or an empty cell) from an empty text.
  static std::string GetLocalizedString(const std::string& table, const std::string& key, bool* found);

  using LocaleListener = std::function<void(const Locale&)>;
  static int AddSelectedLocaleChanged(LocaleListener fn);
  static void RemoveSelectedLocaleChanged(int id);

  // Forgets the selection and the initialisation (tests; the text table is reloaded by Localization).
  static void ResetForTests();
};
