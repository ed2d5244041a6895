// The text table's reader: CSV quoting, line ends, the byte order mark, and malformed files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationTable.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;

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
    std::string error;
    ASSERT_TRUE(ParseCsv(c.text, &rows, &error)) << c.name << ": " << error;
    EXPECT_EQ(CellsOf(rows), c.cells) << c.name;
    std::vector<int> lines;
    for (const auto& r : rows) lines.push_back(r.line);
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(Csv, MalformedFilesNameTheLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // expected start of the message
  };
  const Case cases[] = {
      {"unclosed quote", "Key,English\nok,fine\nbad,\"never closed\nmore\n", "Localization.csv line 3: a quoted cell is never closed"},
      {"quote inside a plain cell", "Key,English\nok,fine\nbad,say \"hi\"\n", "Localization.csv line 3: a quote inside an unquoted cell"},
      {"text after closing quote", "Key,English\n\"a\"b,c\n", "Localization.csv line 2: text after the closing quote"},
      {"line counted through a multi-line cell", "Key,English\nk,\"x\ny\"\nbad,\"z\"q\n", "Localization.csv line 4: text after"},
      {"too few cells", "Key,English,Persian\nk,only one\n", "Localization.csv line 2: 2 cells, but the header has 3"},
      {"too many cells", "Key,English\nk,a,b\n", "Localization.csv line 2: 3 cells, but the header has 2"},
      {"no key", "Key,English\n,text\n", "Localization.csv line 2: the row has no key"},
      {"no languages", "Key\nk\n", "Localization.csv line 1: the header needs"},
      {"empty file", "", "Localization.csv line 1: the header row is missing"},
      {"unnamed language", "Key,English,,Persian\n", "Localization.csv line 1: language column 3 has no name"},
  };
  for (const Case& c : cases) {
    LocalizationTable t;
    std::string error;
    EXPECT_FALSE(t.Load(c.text, "Localization.csv", &error)) << c.name;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
    EXPECT_FALSE(t.loaded()) << c.name;
    EXPECT_EQ(t.size(), 0u) << c.name;
  }
}

TEST(Csv, TableLooksUpByKeyAndLanguage) {
  LocalizationTable t;
  std::string error;
  ASSERT_TRUE(t.Load("\xEF\xBB\xBFKey,English,Persian,\nb,B,ب\na,A,الف,\na,again,دوباره\n", "t.csv", &error)) << error;
  EXPECT_EQ(t.languages(), (std::vector<std::string>{"English", "Persian"}));
  EXPECT_EQ(t.LanguageIndex("Persian"), 1);
  EXPECT_EQ(t.LanguageIndex("French"), -1);
  ASSERT_NE(t.Find("a", 1), nullptr);
  EXPECT_EQ(*t.Find("a", 1), "الف");  // a duplicate key keeps the first row
  EXPECT_EQ(t.Find("a", 2), nullptr);
  EXPECT_EQ(t.Find("zzz", 0), nullptr);
  EXPECT_EQ(t.Keys(), (std::vector<std::string>{"b", "a"}));
}
