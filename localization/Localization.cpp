/*
 * Holds the text table, the language in use and the selected locale, and answers text lookups from
 * them. Everything loads lazily: the first use reads the stored language, loads the table once and
 * picks a start-up locale. SetLanguage updates the language, table index and preference, then the
 * locale with its listeners, and posts the change event last. Get looks a key up by the selected
 * locale, then in the other languages, and at last returns the key itself. The figure helpers
 * further down rewrite numbers when the locale is Persian.
 */
#include "localization/Localization.h"

#include <algorithm>
#include <filesystem>

#include <cctype>
#include <map>
#include <set>

#include "core/EventDispatcher.h"
#include "core/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Utf8.h"
#include "engine/platform/PrefStore.h"
#include "localization/LocalizationSettings.h"

namespace {

// One instance is shared by Localization and LocalizationSettings. The language (current, index)
// and the locale (selected) are separate values, since a table may hold languages that have no
// locale.
struct State {
  // The text table and where it comes from.
  LocalizationTable table;
  bool loadTried = false;
  std::string loadError;
  std::string path;          // empty: the content folder's table
  bool fromText = false;
  std::string text, source;  // when fromText

  // Localization's own state.
  std::string current;       // empty until first use
  int index = -1;            // of current among the table's languages
  std::set<std::string> missingLogged;
  bool noDataLogged = false;

  // The asset side.
  AsyncOperation init;
  int selected = 0;
  std::map<int, LocalizationSettings::LocaleListener> listeners;
  int nextListener = 1;
};

State& S() {
  // Allocated once and not deleted, so code that runs during static destruction at exit can still
  // use it.
  static State* s = new State();
  return *s;
}

tv::PrefStore& Prefs() { return tv::PrefStore::Instance(); }

void EnsureLoaded() {
  State& s = S();
  if (s.loadTried) return;
  // Set before loading, so a failed load is not tried again at each lookup; ForgetTable clears it
  // to allow another attempt.
  s.loadTried = true;
  s.missingLogged.clear();
  s.noDataLogged = false;
  s.loadError.clear();
  std::vector<std::string> problems;
  if (s.fromText) s.table.Load(s.text, s.source, &problems);
  else if (!s.path.empty()) s.table.LoadFile(s.path, &problems);
  else LoadGameTexts(tv::ContentRoot(), &s.table, &problems);  // with the level texts in texts/*.csv
  // A bad line is left out and named; the rest of the table is still there.
  for (const std::string& p : problems)
    tv::Log::Error(StringHelper::StringColor("[Localization] " + p, ColorString::red));
  // Problems in a table that still loaded are just logged; the error text is kept for the case
  // where no table is there at all.
  if (!s.table.loaded()) s.loadError = problems.empty() ? std::string("no text table") : problems.front();
}

// Loads the table when needed and makes `value` the current language when the table knows it;
// the preference follows (stored when known, deleted when not).
void LoadAndSelect(const std::string& value) {
  State& s = S();
  EnsureLoaded();
  // With no table there is nothing to judge the language by, so the stored preference stays
  // untouched.
  if (!s.table.loaded()) return;
  const int idx = s.table.LanguageIndex(value);
  s.index = idx;
  if (idx >= 0) Prefs().SetString(StringHelper::LANGUAGE, value);
  else Prefs().DeleteKey(StringHelper::LANGUAGE);
}

void Initialize() {
  State& s = S();
  // Runs once, so later calls can't overwrite a locale chosen in the meantime.
  if (s.init.isDone) return;
  EnsureLoaded();
  // The start-up locale: the language in use (or stored), when it is a locale; else Persian.
  const std::string wanted =
      s.current.empty() ? Prefs().GetString(StringHelper::LANGUAGE, Localization::kDefaultLanguage) : s.current;
  // A table language without a locale, such as "French", gives -1 here and falls back to the
  // default one.
  int locale = LocalizationSettings::LocaleIndex(wanted);
  if (locale < 0) locale = LocalizationSettings::LocaleIndex(Localization::kDefaultLanguage);
  s.selected = locale < 0 ? 0 : locale;
  s.init.error = s.loadError;
  s.init.isDone = true;
}

// Drops the table but keeps the current language. The next access loads again, and Get finds the
// index anew because it is -1.
void ForgetTable() {
  State& s = S();
  s.table.Clear();
  s.loadTried = false;
  s.loadError.clear();
  s.index = -1;
}

}  // namespace

// ---- Localization -------------------------------------------------------------

std::string Localization::language() {
  State& s = S();
  if (s.current.empty()) {
    s.current = Prefs().GetString(StringHelper::LANGUAGE, kDefaultLanguage);
    // A preference can be stored as an empty string. Without this step current would stay empty,
    // which is the sign for "not read yet", and each call would start over.
    if (s.current.empty()) s.current = kDefaultLanguage;
    LoadAndSelect(s.current);
  }
  return s.current;
}

void Localization::SetLanguage(const std::string& value) {
  State& s = S();
  // Choosing the language already in use writes no preference and posts no event.
  if (value == s.current) return;
  s.current = value;
  LoadAndSelect(value);
  // The locale moves before the event is posted, so handlers that ask for texts get the new
  // language.
  RefreshLocalizationLanguage();
  Events::PostEvent(EventID::CHANGE_LANGUAGE);
}

// A language other than these two leaves the selected locale as it was. The numbers are positions
// in Locales().
void Localization::RefreshLocalizationLanguage() {
  const std::string lang = language();
  if (lang == "English") LocalizationSettings::SetSelectedLocale(0);
  else if (lang == "Persian") LocalizationSettings::SetSelectedLocale(1);
}

std::string Localization::Get(const std::string& key) {
  State& s = S();
  // Reads the stored language first, so that the index below is looked up for a real name.
  if (s.current.empty()) (void)language();
  EnsureLoaded();
  if (!s.table.loaded()) {
    // Logged once per load attempt, as a screen full of texts would otherwise repeat the line for
    // each of them.
    if (!s.noDataLogged) tv::Log::Error(StringHelper::StringColor("No localization data present", ColorString::red));
    s.noDataLogged = true;
    return std::string();
  }
  // The index is -1 after the table was replaced or when it lacks the language. Settling on 0 in
  // the second case also keeps the warning from repeating at the next lookup.
  if (s.index < 0) {
    s.index = s.table.LanguageIndex(s.current);
    if (s.index < 0) {
      s.index = 0;
      tv::Log::Warning(StringHelper::StringColor("Language not found: " + s.current, ColorString::yellow));
    }
  }
  bool found = false;
  // The column comes from the selected locale, not from the index above.
  std::string text = LocalizationSettings::GetLocalizedString(LocalizationSettings::kStringTable, key, &found);
  if (found) return text;
  if (s.table.HasKey(key)) {
    // Not translated for this locale yet: the first language that has it.
    for (size_t c = 0; c < s.table.languages().size(); ++c) {
      // Columns are tried in table order: if the Persian cell is empty and the English one holds
      // "Play", the result is "Play".
      const std::string* cell = s.table.Find(key, static_cast<int>(c));
      if (cell && !cell->empty()) {
        // insert reports true just the first time, so a key is logged once until the table is
        // loaded again.
        if (s.missingLogged.insert(key).second)
          tv::Log::Warning(StringHelper::StringColor(
              "[Localization] \"" + key + "\" has no " + LocalizationSettings::SelectedLocale().name +
                  " text; showing " + s.table.languages()[c], ColorString::yellow));
        return *cell;
      }
    }
  }
  if (s.missingLogged.insert(key).second)
    tv::Log::Warning(StringHelper::StringColor("[Localization] missing key: " + key, ColorString::yellow));
  // Showing the key keeps the gap visible on screen instead of leaving an empty label.
  return key;
}

bool Localization::IsPersian() { return LocalizationSettings::SelectedLocale().name == "Persian"; }

const LocalizationTable& Localization::Table() {
  EnsureLoaded();
  return S().table;
}

bool Localization::IsLoaded() { return Table().loaded(); }
const std::vector<std::string>& Localization::Languages() { return Table().languages(); }
// Returns the stored index without loading anything, so it can be -1 before first use or after a
// table change.
int Localization::LanguageIndex() { return S().index; }

const std::string& Localization::LoadError() {
  EnsureLoaded();
  return S().loadError;
}

// Nothing is read here; the next lookup loads the file. An empty path goes back to the content
// folder's table.
void Localization::SetTablePath(const std::string& path) {
  ForgetTable();
  S().fromText = false;
  S().path = path;
}

void Localization::SetTableText(const std::string& text, const std::string& source) {
  ForgetTable();
  S().fromText = true;
  S().text = text;
  S().source = source;
}

// The stored language preference is not cleared, so the next call to language() reads it again.
void Localization::ResetForTests() {
  ForgetTable();
  State& s = S();
  s.fromText = false;
  s.path.clear();
  s.text.clear();
  s.current.clear();
  s.missingLogged.clear();
  s.noDataLogged = false;
  LocalizationSettings::ResetForTests();
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits and the signs that go with numbers, in Persian: 0-9 to Persian digits, "%" to the
// Persian percent sign, a comma or point between digits to the Persian thousands or decimal
// separator, and an "x" standing before a number ("x3") to the times sign.
std::string PersianFiguresOfPlainText(const std::string& t) {
  std::string out;
  // Each replacement sign takes two bytes in UTF-8, so twice the length is enough and the string
  // need not grow.
  out.reserve(t.size() * 2);
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    // Separators change just between two digits: in "1,250" the comma does, in "3, 4" it stays.
    // The walk goes byte by byte, which is fine for UTF-8 because the bytes of longer characters
    // never equal an ASCII sign.
    const bool digitBefore = i > 0 && IsDigit(t[i - 1]), digitAfter = i + 1 < t.size() && IsDigit(t[i + 1]);
    if (IsDigit(c)) out += tv::ToPersianDigits(std::string(1, c));
    else if (c == '%') out += "\u066A";
    else if (c == ',' && digitBefore && digitAfter) out += "\u066C";
    else if (c == '.' && digitBefore && digitAfter) out += "\u066B";
    else if (c == 'x' && digitAfter && (i == 0 || t[i - 1] == ' ')) out += "\u00D7";
    else out += c;
  }
  return out;
}
}  // namespace

// Splits the text at each "<" and converts the stretches between tags, so numbers inside a tag,
// such as a size or colour, keep their ASCII digits.
std::string PersianDigitsOutsideTags(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  size_t i = 0;
  while (i < text.size()) {
    const size_t lt = text.find('<', i);
    const size_t end = lt == std::string::npos ? text.size() : lt;
    out += PersianFiguresOfPlainText(text.substr(i, end - i));
    if (lt == std::string::npos) break;
    const size_t gt = text.find('>', lt);
    // A tag needs a closing ">" and a letter or "/" right after the "<". In "2 < 3" the sign is
    // plain text and both digits are converted.
    const bool tag = gt != std::string::npos && lt + 1 < text.size() &&
                     (std::isalpha(static_cast<unsigned char>(text[lt + 1])) || text[lt + 1] == '/');
    if (tag) {
      out.append(text, lt, gt - lt + 1);
      i = gt + 1;
    } else {
      out += '<';
      // Moves past the "<" alone, so the text behind it is still scanned for figures and tags.
      i = lt + 1;
    }
  }
  return out;
}

std::string LocalFigures(const std::string& text) {
  return Localization::IsPersian() ? PersianDigitsOutsideTags(text) : text;
}

// ---- LocalizationSettings ---------------------------------------------------------

const std::vector<Locale>& LocalizationSettings::Locales() {
  // The order is fixed: RefreshLocalizationLanguage selects these entries by the numbers 0 and 1.
  static const std::vector<Locale> locales{{"English", "en"}, {"Persian", "fa"}};
  return locales;
}

const AsyncOperation& LocalizationSettings::InitializationOperation() {
  // The work is done within this call, so the returned operation already reads as done.
  Initialize();
  return S().init;
}

const Locale& LocalizationSettings::SelectedLocale() { return Locales()[static_cast<size_t>(SelectedLocaleIndex())]; }

int LocalizationSettings::SelectedLocaleIndex() {
  Initialize();
  return S().selected;
}

void LocalizationSettings::SetSelectedLocale(int index) {
  // Start-up comes first; run later, it would replace the index set here.
  Initialize();
  State& s = S();
  if (index < 0 || index >= static_cast<int>(Locales().size()) || index == s.selected) return;
  s.selected = index;
  // Copy: a listener may add or remove listeners.
  const auto listeners = s.listeners;
  // A listener removed by an earlier one in this round is skipped, and one added during the round
  // waits for the next change.
  for (const auto& [id, fn] : listeners)
    if (S().listeners.count(id) && fn) fn(Locales()[static_cast<size_t>(index)]);
}

int LocalizationSettings::LocaleIndex(const std::string& name) {
  const auto& l = Locales();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string LocalizationSettings::GetLocalizedString(const std::string& table, const std::string& key, bool* found) {
  *found = false;
  if (table != kStringTable) return std::string();
  Initialize();
  const LocalizationTable& t = Localization::Table();
  const std::string* cell = t.Find(key, t.LanguageIndex(SelectedLocale().name));
  // An empty cell counts as not found, which lets Get look for the text in another language.
  if (!cell || cell->empty()) return std::string();
  *found = true;
  return *cell;
}

int LocalizationSettings::AddSelectedLocaleChanged(LocaleListener fn) {
  State& s = S();
  const int id = s.nextListener++;
  s.listeners[id] = std::move(fn);
  return id;
}

void LocalizationSettings::RemoveSelectedLocaleChanged(int id) { S().listeners.erase(id); }

// nextListener keeps counting, so an id from before the reset can't remove a listener added after
// it.
void LocalizationSettings::ResetForTests() {
  State& s = S();
  s.init = AsyncOperation();
  s.selected = 0;
  s.listeners.clear();
}
