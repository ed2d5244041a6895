// The text table's reader: CSV quoting, line ends, the byte order mark, and malformed lines
// (each named and left out, the rest still read).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationTable.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;

// Drops the line numbers so that the cells compare as plain nested vectors; the lines are checked
// apart.
Cells CellsOf(const std::vector<CsvRow>& rows) {
  Cells out;
  for (const auto& r : rows) out.push_back(r.cells);
  return out;
}

}  // namespace

TEST(Csv, ReadsQuotedCellsLineEndsAndBom) {
  struct Case {
    const char* name;
    std::string text;
    Cells cells;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"plain", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}, {1, 2}},
      {"no final line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"quoted comma", "k,\"one, two\",x\n", {{"k", "one, two", "x"}}, {1}},
      {"doubled quotes", "k,\"say \"\"hi\"\"\",\"\"\"\"\n", {{"k", "say \"hi\"", "\""}}, {1}},
      {"line break in a cell", "k,\"first\nsecond\",x\nnext,y,z\n", {{"k", "first\nsecond", "x"}, {"next", "y", "z"}}, {1, 3}},
      {"CRLF", "a,b\r\nc,\"x\r\ny\"\r\nd,e\r\n", {{"a", "b"}, {"c", "x\ny"}, {"d", "e"}}, {1, 2, 4}},
      {"byte order mark", "\xEF\xBB\xBFKey,English\nk,v\n", {{"Key", "English"}, {"k", "v"}}, {1, 2}},
      {"blank rows skipped", "a,b\n\n,,\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 4}},
      {"empty cells kept", "k,,v\n", {{"k", "", "v"}}, {1}},
      {"Persian", "k,\"سلام، دنیا\"\n", {{"k", "سلام، دنیا"}}, {1}},
  };
  for (const Case& c : cases) {
    std::vector<CsvRow> rows;
    std::vector<std::string> problems;
    ASSERT_TRUE(ParseCsv(c.text, &rows, &problems)) << c.name << ": " << problems.front();
    EXPECT_EQ(CellsOf(rows), c.cells) << c.name;
    std::vector<int> lines;
    for (const auto& r : rows) lines.push_back(r.line);
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(Csv, BadLinesAreNamedAndLeftOutTheRestLoads) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> problems;  // expected starts of the messages
    std::vector<std::string> keys;      // what still loads
  };
  const Case cases[] = {
      {"unclosed quote at the end", "Key,English\nok,fine\nbad,\"never closed\nmore,text\n",
       {"t.csv line 3: a quoted cell is never closed"}, {"ok", "more"}},
      {"unclosed quote before a quoted cell", "Key,English\nbad,\"open\nnext,\"quoted\"\nlast,x\n",
       {"t.csv line 2: a quoted cell is not closed where it should be"}, {"next", "last"}},
      {"quote inside a plain cell", "Key,English\nok,fine\nbad,say \"hi\"\nafter,x\n",
       {"t.csv line 3: a quote inside an unquoted cell"}, {"ok", "after"}},
      {"text after closing quote", "Key,English\n\"a\"b,c\nz,y\n", {"t.csv line 2: text after the closing quote"}, {"z"}},
      {"line counted through a multi-line cell", "Key,English\nk,\"x\ny\"\nbad,\"z\"q\n", {"t.csv line 4: text after"},
       {"k"}},
      {"CRLF lines", "Key,English\r\nbad,a\"b\r\nok,c\r\n", {"t.csv line 2: a quote inside"}, {"ok"}},
      {"too few cells", "Key,English,Persian\nk,only one\nj,a,b\n", {"t.csv line 2: 2 cells, but the header has 3"},
       {"j"}},
      {"too many cells", "Key,English\nk,a,b\nj,c\n", {"t.csv line 2: 3 cells, but the header has 2"}, {"j"}},
      {"no key", "Key,English\n,text\nj,c\n", {"t.csv line 2: the row has no key"}, {"j"}},
      {"repeated key", "Key,English\na,1\na,2\n", {"t.csv line 3: key \"a\" is already on line 2"}, {"a"}},
      {"two bad lines", "Key,English\nx,\"a\"b\ny,1,2\nz,3\n", {"t.csv line 2: text after", "t.csv line 3: 3 cells"},
       {"z"}},
      {"no languages", "Key\nk\n", {"t.csv line 1: the header needs"}, {}},
      {"empty file", "", {"t.csv line 1: the header row is missing"}, {}},
      {"unnamed language", "Key,English,,Persian\n", {"t.csv line 1: language column 3 has no name"}, {}},
      {"broken header", "Key,\"English\"x\na,b\n", {"t.csv line 1: text after", "t.csv: the header row cannot"}, {}},
  };
  for (const Case& c : cases) {
    LocalizationTable t;
    std::vector<std::string> problems;
    // Load returns false for any problem, even when good rows were loaded, so false does not mean
    // an empty table.
    EXPECT_FALSE(t.Load(c.text, "t.csv", &problems)) << c.name;
    // Stops here on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(problems.size(), c.problems.size()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
    // rfind from position 0 can match only at the very start, so this tests a prefix and leaves
    // the rest of each message free to change.
    for (size_t i = 0; i < problems.size(); ++i)
      EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << c.name << ": " << problems[i];
    EXPECT_EQ(t.Keys(), c.keys) << c.name;
  }
}

// The header ends in a comma, and such an unnamed last column is dropped, whereas one between two
// languages is an error. Rows with and without the extra comma are both accepted.
TEST(Csv, TableLooksUpByKeyAndLanguage) {
  LocalizationTable t;
  std::vector<std::string> problems;
  t.Load("\xEF\xBB\xBFKey,English,Persian,\nb,B,ب\na,A,الف,\na,again,دوباره\n", "t.csv", &problems);
  EXPECT_EQ(problems, (std::vector<std::string>{"t.csv line 4: key \"a\" is already on line 3; the first one is used"}));
  EXPECT_EQ(t.languages(), (std::vector<std::string>{"English", "Persian"}));
  // The index counts languages from 0 and leaves out the key column, so Persian is 1; Find takes
  // the same index.
  EXPECT_EQ(t.LanguageIndex("Persian"), 1);
  EXPECT_EQ(t.LanguageIndex("French"), -1);
  ASSERT_NE(t.Find("a", 1), nullptr);
  EXPECT_EQ(*t.Find("a", 1), "الف");  // a duplicate key keeps the first row
  // Only indexes 0 and 1 exist here; one past them gives null, just as an unknown key does.
  EXPECT_EQ(t.Find("a", 2), nullptr);
  EXPECT_EQ(t.Find("zzz", 0), nullptr);
  // Keys come in file order, not sorted, and the repeated "a" is listed once.
  EXPECT_EQ(t.Keys(), (std::vector<std::string>{"b", "a"}));
}
