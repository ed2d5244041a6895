// The game's text table: a comma-separated file whose header row holds a key column followed
// by one column per language name, then one row per text key.
//
//   Key,English,Persian
//   lb_level,Level {0},مرحله {0}
//   s_quote,"She said ""no"", twice","..."
//
// Cells follow the usual CSV quoting: a cell holding a comma, a quote or a line break is put in
// double quotes, and a quote inside it is doubled. Line ends may be LF or CRLF; a UTF-8 byte
// order mark at the start is skipped. Blank rows are ignored. Anything else that does not
// follow these rules makes the whole file unreadable, with a message naming the line.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

struct CsvRow {
  int line = 0;  // line of the file the row starts on (1-based)
  std::vector<std::string> cells;
};

// Splits CSV text into rows (blank rows left out). On a fault: false, *error = "line N: ...".
bool ParseCsv(const std::string& text, std::vector<CsvRow>* rows, std::string* error);

class LocalizationTable {
 public:
  // Replaces the table with the text's. On a fault the table is left empty and *error names
  // `source` and the line ("Localization.csv line 12: ..."). Duplicate keys only warn (in the
  // log); the first row wins.
  bool Load(const std::string& text, const std::string& source, std::string* error);
  bool LoadFile(const std::string& path, std::string* error);
  // Adds the rows of another table (a batch of level texts) by language name. Keys already
  // present keep their text (a warning names them); on a fault nothing is added.
  bool Append(const LocalizationTable& more, const std::string& source, std::string* error);
  void Clear();

  bool loaded() const { return !languages_.empty(); }
  // The language columns' names, in file order.
  const std::vector<std::string>& languages() const { return languages_; }
  // Column of a language (0-based among the languages); -1 when absent.
  int LanguageIndex(const std::string& name) const;
  // The cell of `key` in language column `language`; null when the key or column is absent.
  const std::string* Find(const std::string& key, int language) const;
  bool HasKey(const std::string& key) const { return index_.count(key) != 0; }
  // Every key in file order.
  std::vector<std::string> Keys() const;
  size_t size() const { return rows_.size(); }

 private:
  std::vector<std::string> languages_;
  std::vector<std::pair<std::string, std::vector<std::string>>> rows_;
  std::unordered_map<std::string, size_t> index_;
};
