// The template loader on arbitrary bytes: JSON text that parses is built as a template (every
// engine component type is registered), then destroyed. Load errors are the expected outcome;
// crashes, hangs, leaks and undefined behaviour are not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (tv::Log::SetConsole(false), true);
  (void)quiet;
  tv::Json json = tv::Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return 0;
  std::vector<std::string> errors;
  tv::GameObject* g = tv::Templates::Build(json, "fuzz.json", nullptr, &errors);
  if (g) tv::Destroy(g);
  tv::World::Get().Clear();
  return 0;
}
