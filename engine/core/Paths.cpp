#include "engine/core/Paths.h"

#include <cstdlib>

namespace tv {
namespace {
std::string& root() {
  static std::string r = [] {
    const char* env = std::getenv("TOLVARY_CONTENT");
    return std::string(env && *env ? env : TOLVARY_SOURCE_CONTENT);
  }();
  return r;
}
}  // namespace
const std::string& ContentRoot() { return root(); }
void SetContentRoot(const std::string& dir) { root() = dir; }
std::string ContentPath(const std::string& relative) { return root() + "/" + relative; }
}  // namespace tv
