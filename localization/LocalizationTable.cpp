#include "localization/LocalizationTable.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

bool AllEmpty(const std::vector<std::string>& cells, size_t from = 0) {
  for (size_t i = from; i < cells.size(); ++i)
    if (!cells[i].empty()) return false;
  return true;
}

}  // namespace

bool ParseCsv(const std::string& text, std::vector<CsvRow>* rows, std::string* error) {
  enum class State { CellStart, Plain, Quoted, AfterQuote };
  rows->clear();
  size_t i = 0;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;

  State state = State::CellStart;
  int line = 1, rowLine = 1, quoteLine = 1;
  CsvRow row;
  std::string cell;
  auto fail = [&](int at, const std::string& what) {
    if (error) *error = "line " + std::to_string(at) + ": " + what;
    rows->clear();
    return false;
  };
  auto endCell = [&] {
    row.cells.push_back(std::move(cell));
    cell.clear();
    state = State::CellStart;
  };
  auto endRow = [&] {
    endCell();
    if (!AllEmpty(row.cells)) {
      row.line = rowLine;
      rows->push_back(std::move(row));
    }
    row = CsvRow();
  };
  // Consumes a line end at text[i] ("\n", "\r\n" or a lone "\r"); true when there was one.
  auto lineEnd = [&](char c) {
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    return c == '\n' || c == '\r';
  };

  for (; i < text.size(); ++i) {
    const char c = text[i];
    switch (state) {
      case State::CellStart:
      case State::Plain:
        if (c == ',') {
          endCell();
        } else if (lineEnd(c)) {
          endRow();
          rowLine = ++line;
        } else if (c == '"') {
          if (state == State::Plain)
            return fail(line, "a quote inside an unquoted cell (quote the whole cell and double the quote)");
          state = State::Quoted;
          quoteLine = line;
        } else {
          cell += c;
          state = State::Plain;
        }
        break;
      case State::Quoted:
        if (c == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            cell += '"';
            ++i;
          } else {
            state = State::AfterQuote;
          }
        } else if (lineEnd(c)) {
          cell += '\n';  // CRLF inside a cell is kept as one line break
          ++line;
        } else {
          cell += c;
        }
        break;
      case State::AfterQuote:
        if (c == ',') {
          endCell();
        } else if (lineEnd(c)) {
          endRow();
          rowLine = ++line;
        } else {
          return fail(line, "text after the closing quote of a cell");
        }
        break;
    }
  }
  if (state == State::Quoted) return fail(quoteLine, "a quoted cell is never closed");
  if (state != State::CellStart || !row.cells.empty()) endRow();
  return true;
}

void LocalizationTable::Clear() {
  languages_.clear();
  rows_.clear();
  index_.clear();
}

bool LocalizationTable::Load(const std::string& text, const std::string& source, std::string* error) {
  Clear();
  std::vector<CsvRow> rows;
  std::string why;
  auto fail = [&](const std::string& what) {
    Clear();
    if (error) *error = source + " " + what;
    return false;
  };
  if (!ParseCsv(text, &rows, &why)) return fail(why);
  if (rows.empty()) return fail("line 1: the header row is missing");

  const CsvRow& header = rows[0];
  size_t columns = header.cells.size();
  while (columns > 1 && header.cells[columns - 1].empty()) --columns;  // trailing empty cells
  if (columns < 2) return fail("line " + std::to_string(header.line) + ": the header needs a key column and at least one language");
  std::vector<std::string> languages;
  for (size_t c = 1; c < columns; ++c) {
    const std::string& name = header.cells[c];
    if (name.empty()) return fail("line " + std::to_string(header.line) + ": language column " + std::to_string(c + 1) + " has no name");
    for (const std::string& seen : languages)
      if (seen == name) return fail("line " + std::to_string(header.line) + ": language \"" + name + "\" appears twice");
    languages.push_back(name);
  }

  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  std::unordered_map<std::string, size_t> index;
  std::unordered_map<std::string, int> firstLine;
  for (size_t r = 1; r < rows.size(); ++r) {
    CsvRow& row = rows[r];
    const std::string at = "line " + std::to_string(row.line) + ": ";
    if (row.cells.size() < columns)
      return fail(at + std::to_string(row.cells.size()) + " cells, but the header has " + std::to_string(columns));
    if (!AllEmpty(row.cells, columns))
      return fail(at + std::to_string(row.cells.size()) + " cells, but the header has " + std::to_string(columns));
    const std::string& key = row.cells[0];
    if (key.empty()) return fail(at + "the row has no key");
    if (index.count(key)) {
      tv::Log::Warning("[Localization] " + source + " " + at + "key \"" + key + "\" is already on line " +
                       std::to_string(firstLine[key]) + "; the first one is used");
      continue;
    }
    index[key] = out.size();
    firstLine[key] = row.line;
    out.emplace_back(key, std::vector<std::string>(row.cells.begin() + 1, row.cells.begin() + columns));
  }
  languages_ = std::move(languages);
  rows_ = std::move(out);
  index_ = std::move(index);
  return true;
}

bool LocalizationTable::Append(const LocalizationTable& more, const std::string& source, std::string* error) {
  std::vector<int> column;  // our column for each of theirs
  for (const std::string& name : more.languages_) {
    int c = LanguageIndex(name);
    if (c < 0) {
      if (error) *error = source + ": language \"" + name + "\" is not in the main table";
      return false;
    }
    column.push_back(c);
  }
  for (const auto& [key, cells] : more.rows_) {
    if (index_.count(key)) {
      tv::Log::Warning("[Localization] " + source + ": key \"" + key + "\" is already defined; the first one is used");
      continue;
    }
    std::vector<std::string> row(languages_.size());
    for (size_t i = 0; i < cells.size() && i < column.size(); ++i) row[static_cast<size_t>(column[i])] = cells[i];
    index_[key] = rows_.size();
    rows_.emplace_back(key, std::move(row));
  }
  return true;
}

bool LocalizationTable::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Clear();
    if (error) *error = path + ": cannot be read";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string name = path;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  return Load(ss.str(), name, error);
}

int LocalizationTable::LanguageIndex(const std::string& name) const {
  for (size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string* LocalizationTable::Find(const std::string& key, int language) const {
  auto it = index_.find(key);
  if (it == index_.end() || language < 0 || language >= static_cast<int>(languages_.size())) return nullptr;
  return &rows_[it->second].second[static_cast<size_t>(language)];
}

std::vector<std::string> LocalizationTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(rows_.size());
  for (const auto& r : rows_) keys.push_back(r.first);
  return keys;
}
