/*
 * Turns CSV text into a table that finds a text by key and language column. A character reader
 * yields rows, ParseCsv drops the blank ones, and Load checks the header before it measures the
 * other rows against it. Append merges a second table by language name, which is how LoadGameTexts
 * adds the batch files to the main one. Faults are gathered as strings instead of stopping the
 * load. index_ holds positions in rows_, so the two must grow together and rows may be added only
 * at the end.
 */
#include "localization/LocalizationTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool AllEmpty(const std::vector<std::string>& cells, size_t from = 0) {
  for (size_t i = from; i < cells.size(); ++i)
    if (!cells[i].empty()) return false;
  return true;
}

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

// Reads the rows of CSV text one at a time; a faulty row is named and skipped.
class CsvReader {
 public:
  // The text is held by reference and must outlive the reader. If the byte order mark were not
  // skipped, a quoted first cell would count as a quote inside an unquoted one.
  CsvReader(const std::string& text, std::vector<std::string>* problems) : text_(text), problems_(problems) {
    if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) i_ = 3;
  }

  bool Done() const { return i_ >= text_.size(); }

  // The next row (possibly blank); false when it was faulty (named, and skipped).
  bool Next(CsvRow* row) {
    // A doubled quote is taken as a pair, so a,"b""c",d gives the cells a, b"c and d. Every way
    // out leaves i_ further on than it was, at the start of a line or the end of the text, which
    // is what ends ParseCsv's loop.
    enum class State { CellStart, Plain, Quoted, AfterQuote };
    State state = State::CellStart;
    row->cells.clear();
    row->line = line_;
    std::string cell;
    int quoteLine = line_;
    // The first line break inside a quoted cell of this row: if the row turns out faulty, the
    // quote was most likely never closed, and reading starts again on the line after it.
    size_t breakPos = std::string::npos;
    int breakLine = 0, breakQuoteLine = 0;
    auto endCell = [&] {
      row->cells.push_back(std::move(cell));
      cell.clear();
      state = State::CellStart;
    };
    auto fault = [&](int at, const std::string& what) {
      if (breakPos != std::string::npos) {
        Problem(breakQuoteLine, "a quoted cell is not closed where it should be (the row runs on to line " +
                                    std::to_string(at) + ")");
        i_ = breakPos;
        line_ = breakLine;
      } else {
        Problem(at, what);
        SkipLine();
      }
      return false;
    };
    for (; i_ < text_.size(); ++i_) {
      const char c = text_[i_];
      switch (state) {
        case State::CellStart:
        case State::Plain:
          if (c == ',') {
            endCell();
          } else if (LineEnd(c)) {
            endCell();
            // LineEnd leaves i_ on the last character of the break, and returning skips the loop's
            // own step.
            ++i_;
            return true;
          } else if (c == '"') {
            if (state == State::Plain)
              return fault(line_, "a quote inside an unquoted cell (quote the whole cell and double the quote)");
            state = State::Quoted;
            quoteLine = line_;
          } else {
            cell += c;
            state = State::Plain;
          }
          break;
        case State::Quoted:
          if (c == '"') {
            if (i_ + 1 < text_.size() && text_[i_ + 1] == '"') {
              cell += '"';
              ++i_;
            } else {
              state = State::AfterQuote;
            }
          } else if (LineEnd(c)) {
            cell += '\n';  // CRLF inside a cell is kept as one line break
            // Keeping the first break, not the latest, means a missing closing quote costs one
            // line and not all those it swallowed. LineEnd has already counted the break, so line_
            // is the number of the line at i_ + 1.
            if (breakPos == std::string::npos) {
              breakPos = i_ + 1;
              breakLine = line_;
              breakQuoteLine = quoteLine;
            }
          } else {
            cell += c;
          }
          break;
        case State::AfterQuote:
          if (c == ',') {
            endCell();
          } else if (LineEnd(c)) {
            endCell();
            ++i_;
            return true;
          } else {
            return fault(line_, "text after the closing quote of a cell");
          }
          break;
      }
    }
    if (state == State::Quoted) {
      if (breakPos == std::string::npos) {
        Problem(quoteLine, "a quoted cell is never closed");
        return false;
      }
      Problem(breakQuoteLine, "a quoted cell is never closed");
      i_ = breakPos;
      line_ = breakLine;
      return false;
    }
    // The last row may lack a line break. This also adds the empty cell after a final comma: "a,"
    // gives a and an empty cell.
    endCell();
    return true;
  }

 private:
  // Consumes a line end at text_[i_] ("\n", "\r\n" or a lone "\r") and counts it.
  bool LineEnd(char c) {
    if (c != '\n' && c != '\r') return false;
    if (c == '\r' && i_ + 1 < text_.size() && text_[i_ + 1] == '\n') ++i_;
    ++line_;
    return true;
  }
  // Used when the faulty row has not crossed a line break, so the rest of this line is the rest of
  // the row.
  void SkipLine() {
    for (; i_ < text_.size(); ++i_)
      if (LineEnd(text_[i_])) {
        ++i_;
        return;
      }
  }
  void Problem(int line, const std::string& what) {
    if (problems_) problems_->push_back(At(line) + what);
  }

  const std::string& text_;
  std::vector<std::string>* problems_;
  size_t i_ = 0;
  int line_ = 1;
};

}  // namespace

bool ParseCsv(const std::string& text, std::vector<CsvRow>* rows, std::vector<std::string>* problems) {
  rows->clear();
  std::vector<std::string> local;
  std::vector<std::string>& out = problems ? *problems : local;
  // The caller's list may hold entries from earlier loads, so success means that it did not grow.
  const size_t before = out.size();
  CsvReader reader(text, &out);
  while (!reader.Done()) {
    CsvRow row;
    if (!reader.Next(&row)) continue;
    // A line of bare commas has only empty cells and is dropped as blank, without a problem.
    if (!AllEmpty(row.cells)) rows->push_back(std::move(row));
  }
  return out.size() == before;
}

void LocalizationTable::Clear() {
  languages_.clear();
  rows_.clear();
  index_.clear();
}

bool LocalizationTable::Load(const std::string& text, const std::string& source, std::vector<std::string>* problems) {
  Clear();
  std::vector<std::string> local;
  std::vector<std::string>& out = problems ? *problems : local;
  const size_t before = out.size();
  std::vector<CsvRow> rows;
  // Kept apart from the caller's list because the header check below parses the line numbers,
  // which must come before the source name is put in front.
  std::vector<std::string> csvProblems;
  ParseCsv(text, &rows, &csvProblems);
  for (const std::string& p : csvProblems) out.push_back(source + " " + p);
  auto headerFault = [&](int line, const std::string& what) {
    Clear();
    out.push_back(source + " " + At(line) + what);
    return false;
  };
  if (rows.empty()) return headerFault(1, "the header row is missing");
  const CsvRow& header = rows[0];
  // A faulty row before the first one read was the header.
  for (const std::string& p : csvProblems)
    if (std::stoi(p.substr(5)) < header.line) {
      // Going on would take the first readable text row for the header and its texts for language
      // names.
      Clear();
      out.push_back(source + ": the header row cannot be read; no text is loaded");
      return false;
    }
  // Counts the key column too: Key,English,Persian,, has five cells and gives 3.
  size_t columns = header.cells.size();
  while (columns > 1 && header.cells[columns - 1].empty()) --columns;  // trailing empty cells
  if (columns < 2) return headerFault(header.line, "the header needs a key column and at least one language");
  std::vector<std::string> languages;
  for (size_t c = 1; c < columns; ++c) {
    const std::string& name = header.cells[c];
    if (name.empty()) return headerFault(header.line, "language column " + std::to_string(c + 1) + " has no name");
    if (std::find(languages.begin(), languages.end(), name) != languages.end())
      return headerFault(header.line, "language \"" + name + "\" appears twice");
    languages.push_back(name);
  }
  // From here loaded() is true, even if each row below is refused.
  languages_ = std::move(languages);

  std::unordered_map<std::string, int> firstLine;
  for (size_t r = 1; r < rows.size(); ++r) {
    CsvRow& row = rows[r];
    const std::string at = source + " " + At(row.line);
    // Extra cells pass when they are empty, missing ones do not: with three columns, k,a,b,, is
    // kept and k,a is refused. Each stored row therefore has exactly one cell per language, which
    // Find relies on when it indexes without a check.
    if (row.cells.size() < columns || !AllEmpty(row.cells, columns)) {
      out.push_back(at + std::to_string(row.cells.size()) + " cells, but the header has " + std::to_string(columns));
      continue;
    }
    const std::string& key = row.cells[0];
    if (key.empty()) {
      out.push_back(at + "the row has no key");
      continue;
    }
    if (index_.count(key)) {
      out.push_back(at + "key \"" + key + "\" is already on line " + std::to_string(firstLine[key]) +
                    "; the first one is used");
      continue;
    }
    // The size before the push is the position the new row will take.
    index_[key] = rows_.size();
    firstLine[key] = row.line;
    rows_.push_back({key, std::vector<std::string>(row.cells.begin() + 1, row.cells.begin() + columns),
                     source + " line " + std::to_string(row.line)});
  }
  return out.size() == before;
}

bool LocalizationTable::Append(const LocalizationTable& more, const std::string& source,
                               std::vector<std::string>* problems) {
  std::vector<std::string> local;
  std::vector<std::string>& out = problems ? *problems : local;
  std::vector<int> column;  // our column for each of theirs
  // All languages are matched before a row is added, so a refused batch leaves this table
  // unchanged.
  for (const std::string& name : more.languages_) {
    int c = LanguageIndex(name);
    if (c < 0) {
      out.push_back(source + ": language \"" + name + "\" is not in the main table");
      return false;
    }
    column.push_back(c);
  }
  bool ok = true;
  for (const Row& r : more.rows_) {
    if (index_.count(r.key)) {
      out.push_back(r.origin + ": key \"" + r.key + "\" is already in " + rows_[index_[r.key]].origin +
                    "; that one is used");
      ok = false;
      continue;
    }
    // Cells move to this table's column order: a batch with Persian, English added to English,
    // Persian has column = {1, 0}. A language the batch lacks stays an empty cell.
    std::vector<std::string> cells(languages_.size());
    for (size_t i = 0; i < r.cells.size() && i < column.size(); ++i) cells[static_cast<size_t>(column[i])] = r.cells[i];
    index_[r.key] = rows_.size();
    rows_.push_back({r.key, std::move(cells), r.origin});
  }
  return ok;
}

bool LocalizationTable::LoadFile(const std::string& path, std::vector<std::string>* problems) {
  std::string name = path;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  return LoadFileAs(path, name, problems);
}

bool LocalizationTable::LoadFileAs(const std::string& path, const std::string& source,
                                   std::vector<std::string>* problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // A failed read must not leave the previous file's texts in place.
    Clear();
    if (problems) problems->push_back(source + ": cannot be read");
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return Load(ss.str(), source, problems);
}

int LocalizationTable::LanguageIndex(const std::string& name) const {
  for (size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i] == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into rows_ and holds until the table is next loaded, appended to or cleared.
// An empty cell gives a pointer to an empty string, not null.
const std::string* LocalizationTable::Find(const std::string& key, int language) const {
  auto it = index_.find(key);
  if (it == index_.end() || language < 0 || language >= static_cast<int>(languages_.size())) return nullptr;
  return &rows_[it->second].cells[static_cast<size_t>(language)];
}

std::string LocalizationTable::Origin(const std::string& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? std::string() : rows_[it->second].origin;
}

std::vector<std::string> LocalizationTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(rows_.size());
  for (const auto& r : rows_) keys.push_back(r.key);
  return keys;
}

bool LoadGameTexts(const std::string& contentRoot, LocalizationTable* table, std::vector<std::string>* problems) {
  std::vector<std::string> local;
  std::vector<std::string>& out = problems ? *problems : local;
  const size_t before = out.size();
  table->LoadFileAs(contentRoot + "/Localization.csv", "Localization.csv", &out);
  if (!table->loaded()) return false;
  std::vector<std::filesystem::path> batches;
  // With the error code, a texts folder that cannot be opened yields no batches and no exception.
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(contentRoot + "/texts", ec))
    if (e.path().extension() == ".csv") batches.push_back(e.path());
  // Directory order is unspecified. Sorting settles which batch wins a key that two of them hold:
  // the first by name.
  std::sort(batches.begin(), batches.end());
  for (auto& b : batches) {
    LocalizationTable more;
    const std::string source = "texts/" + b.filename().string();
    more.LoadFileAs(b.string(), source, &out);
    if (more.loaded()) table->Append(more, source, &out);
  }
  return out.size() == before;
}
