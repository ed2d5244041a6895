// The play-script parser on arbitrary bytes: every line is split and its shape checked; a
// refusal names the line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devtools/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  playscript::Script script;
  std::string error;
  if (!playscript::Parse(text, &script, &error)) {
    if (error.rfind("line ", 0) != 0) __builtin_trap();
    return 0;
  }
  for (const playscript::Line& l : script.lines)
    if (l.words.empty() || l.number < 1) __builtin_trap();  // blank lines are left out
  return 0;
}
