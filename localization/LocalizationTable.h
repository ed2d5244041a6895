// The game's text table: a comma-separated file whose header row holds a key column followed
// by one column per language name, then one row per text key.
//
//   Key,English,Persian
//   lb_level,Level {0},مرحله {0}
//   s_quote,"She said ""no"", twice","..."
//
// Cells follow the usual CSV quoting: a cell holding a comma, a quote or a line break is put in
// double quotes, and a quote inside it is doubled. Line ends may be LF or CRLF; a UTF-8 byte
// order mark at the start is skipped. Blank rows are ignored. A row that does not follow these
// rules (or has the wrong number of cells, no key, or a key already given) is left out and
// named with its line; every other row still loads. Only a header that cannot be read leaves
// the table empty.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

struct CsvRow {
  int line = 0;  // line of the file the row starts on (1-based)
  std::vector<std::string> cells;
};

// Splits CSV text into rows (blank rows left out). A malformed row is left out and named in
// *problems ("line N: ..."); reading goes on with the next line. True when there was none.
bool ParseCsv(const std::string& text, std::vector<CsvRow>* rows, std::vector<std::string>* problems);

class LocalizationTable {
 public:
  // Replaces the table with the text's rows. Each row left out is named in *problems with
  // `source` and its line ("Localization.csv line 12: ..."). True when every row was read.
  bool Load(const std::string& text, const std::string& source, std::vector<std::string>* problems);
  bool LoadFile(const std::string& path, std::vector<std::string>* problems);
  // The same, naming the file `source` in problems and origins ("texts/drag.csv").
  bool LoadFileAs(const std::string& path, const std::string& source, std::vector<std::string>* problems);
  // Adds the rows of another table (a batch of level texts) by language name. Keys already
  // present keep their text (each repeat is named in *problems); a language the table does
  // not have adds nothing.
  bool Append(const LocalizationTable& more, const std::string& source, std::vector<std::string>* problems);
  void Clear();

  bool loaded() const { return !languages_.empty(); }
  // The language columns' names, in file order.
  const std::vector<std::string>& languages() const { return languages_; }
  // Column of a language (0-based among the languages); -1 when absent.
  int LanguageIndex(const std::string& name) const;
  // The cell of `key` in language column `language`; null when the key or column is absent.
  const std::string* Find(const std::string& key, int language) const;
  bool HasKey(const std::string& key) const { return index_.count(key) != 0; }
  // Where a key came from ("drag.csv line 4"); empty when absent.
  std::string Origin(const std::string& key) const;
  // Every key in file order.
  std::vector<std::string> Keys() const;
  size_t size() const { return rows_.size(); }

 private:
  struct Row {
    std::string key;
    std::vector<std::string> cells;
    std::string origin;
  };
  std::vector<std::string> languages_;
  std::vector<Row> rows_;
  std::unordered_map<std::string, size_t> index_;
};

// The game's texts from a content folder: Localization.csv, then the batches texts/*.csv in
// name order (the main table wins on a repeated key). Every row left out is named in
// *problems; true when there was none.
bool LoadGameTexts(const std::string& contentRoot, LocalizationTable* table, std::vector<std::string>* problems);
