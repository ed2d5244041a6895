// The localization CSV reader on arbitrary bytes: the row splitter and the table loader
// (which also checks the header and the key column). Every line left out is named.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "localization/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (tv::Log::SetConsole(false), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<CsvRow> rows;
  std::vector<std::string> problems;
  if (!ParseCsv(text, &rows, &problems) && problems.empty()) __builtin_trap();  // a bad line is named
  LocalizationTable table;
  problems.clear();
  if (!table.Load(text, "fuzz.csv", &problems) && problems.empty()) __builtin_trap();
  for (const std::string& key : table.Keys())
    for (int lang = 0; lang < static_cast<int>(table.languages().size()); ++lang)
      if (!table.Find(key, lang)) __builtin_trap();
  return 0;
}
