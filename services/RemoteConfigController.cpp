/*
 * The getters look keys up in one JSON object kept for the whole process and accept a value only
 * when its kind, and for numbers its range, fits. Find fills that object on demand from the
 * override file, under the same mutex that Reload takes. A file that cannot be used leaves the
 * object empty, so lookups fall through to the callers' defaults.
 */
#include "services/RemoteConfigController.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace {

struct Overrides {
  std::mutex mu;
  bool loaded = false;
  std::string folder;
  nlohmann::json values = nlohmann::json::object();
};

Overrides& O() {
  static Overrides o;
  return o;
}

constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

// The caller must hold o.mu.
void LoadLocked(Overrides& o, const std::string& folder) {
  // Set before anything can fail, so a missing or bad file is not read again at every lookup.
  o.loaded = true;
  o.folder = folder;
  // Cleared first: an early return below must not leave the values of the previous folder or file
  // in place.
  o.values = nlohmann::json::object();
  if (folder.empty()) return;
  std::filesystem::path path = std::filesystem::path(folder) / RemoteConfigController::kOverrideFile;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  // On an error file_size returns the largest possible number, so an unreadable size is rejected
  // here too. A file of exactly 262144 bytes is still accepted.
  if (std::filesystem::file_size(path, ec) > kMaxFileBytes || ec) {
    tv::Log::Warning("[RemoteConfig] | remote_config.json is too large: ignored");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
  // Valid JSON of another kind, such as the array [1, 2], is refused as well, since lookups need
  // keys.
  if (j.is_discarded() || !j.is_object()) {
    tv::Log::Warning("[RemoteConfig] | remote_config.json is not a JSON object: ignored");
    return;
  }
  o.values = std::move(j);
  tv::Log::Info("[RemoteConfig] | local overrides: " + std::to_string(o.values.size()) + " keys");
}

}  // namespace

const nlohmann::json* RemoteConfigController::Find(const std::string& key) {
  Overrides& o = O();
  std::lock_guard<std::mutex> lock(o.mu);
  std::string folder = tv::Device::DataDir();
  if (!o.loaded || folder != o.folder) LoadLocked(o, folder);
  auto it = o.values.find(key);
  return it == o.values.end() ? nullptr : &*it;
}

void RemoteConfigController::Reload() {
  Overrides& o = O();
  // Needed when the file changes in place, because Find compares only the folder path.
  std::lock_guard<std::mutex> lock(o.mu);
  LoadLocked(o, tv::Device::DataDir());
}

std::string RemoteConfigController::GetStringConfig(const std::string& key, const std::string& defaultValue) {
  const nlohmann::json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

bool RemoteConfigController::GetBoolConfig(const std::string& key, bool defaultValue) {
  const nlohmann::json* v = Find(key);
  return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

float RemoteConfigController::GetFloatConfig(const std::string& key, float defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v || !v->is_number()) return defaultValue;
  double d = v->get<double>();
  // Checked as a double, before narrowing: 1e39 is finite but beyond the float range, so it gives
  // the default. Integers pass the number test above, so 30 gives 30.0.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return defaultValue;
  return static_cast<float>(d);
}

int RemoteConfigController::GetIntConfig(const std::string& key, int defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  // A number written with a fraction, even 3.0, is not an integer here and gives the default.
  if (v->is_number_integer()) {
    // Large unsigned values are capped rather than cast, which could turn them negative:
    // 18446744073709551615 becomes 9223372036854775807 and then fails the int range test.
    long long n = v->is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                v->get<unsigned long long>(), std::numeric_limits<long long>::max()))
                                          : v->get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(n);
  }
  return defaultValue;
}
