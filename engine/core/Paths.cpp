/*
 * Works out the content folder on first use and joins relative paths to it. The result is one
 * shared string that SetContentRoot overwrites, so a reference returned earlier by ContentRoot
 * sees the new value.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tv {
namespace {
std::string RunningProgram() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Where the link cannot be read, as on systems without /proc, the empty result makes
  // InstalledContentFor return empty too.
  return ec ? std::string() : exe.string();
}
std::string& root() {
  static std::string r = [] {
    const char* env = std::getenv("TOLVARY_CONTENT");
    // A variable that is set but empty counts as unset.
    if (env && *env) return std::string(env);
    std::string installed = InstalledContentFor(RunningProgram());
    return installed.empty() ? std::string(TOLVARY_SOURCE_CONTENT) : installed;
  }();
  return r;
}
}  // namespace
const std::string& ContentRoot() { return root(); }
void SetContentRoot(const std::string& dir) { root() = dir; }
std::string ContentPath(const std::string& relative) { return root() + "/" + relative; }

std::string InstalledContentFor(const std::string& exe) {
  if (exe.empty()) return {};
  namespace fs = std::filesystem;
  // For example, /opt/g/bin/game leads to /opt/g/share/tolvary/content.
  const fs::path dir = fs::path(exe).parent_path().parent_path() / "share" / "tolvary" / "content";
  std::error_code ec;
  if (!fs::is_regular_file(dir / "levels.json", ec)) return {};
  return dir.lexically_normal().string();
}
}  // namespace tv
