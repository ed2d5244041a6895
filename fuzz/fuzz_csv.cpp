// The localization CSV reader on arbitrary bytes: the row splitter and the table loader
// (which also checks the header and the key column). Either reads or refuses with a message.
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
  std::string error;
  if (!ParseCsv(text, &rows, &error) && error.empty()) __builtin_trap();  // a refusal names its line
  LocalizationTable table;
  if (table.Load(text, "fuzz.csv", &error)) {
    for (const std::string& key : table.Keys())
      for (int lang = 0; lang < static_cast<int>(table.languages().size()); ++lang) table.Find(key, lang);
  } else if (table.loaded()) {
    __builtin_trap();  // a refused file leaves the table empty
  }
  return 0;
}
