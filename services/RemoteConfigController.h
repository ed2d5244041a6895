// Tunable switches and numbers of the reward and rating features, read by key with the
// caller's default. No remote source is connected, so every getter returns the default it is
// given, unless a tester has put a local override file "remote_config.json" in the data folder:
//
//   { "on_share_add_hint": true, "delay_show_reward_in_level": 30 }
//
// A key present there with a value of the getter's kind wins; anything else (missing file,
// unreadable JSON, unknown key, wrong kind) gives the default. The file is read on first use
// and again when the data folder changes or Reload() is called.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

class RemoteConfigController {
 public:
  static constexpr const char* kOverrideFile = "remote_config.json";

  static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
  static bool GetBoolConfig(const std::string& key, bool defaultValue);
  static float GetFloatConfig(const std::string& key, float defaultValue);
  static int GetIntConfig(const std::string& key, int defaultValue);
  // Sets result to T's default and returns false, unless the override file holds the key as a
  // value that converts to T.
  template <class T>
  static bool GetJsonConfig(const std::string& key, T& result) {
    result = T{};
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    try {
      result = v->get<T>();
      return true;
    } catch (const nlohmann::json::exception&) {
      result = T{};
      return false;
    }
  }

  // Reads the override file again.
  static void Reload();

 private:
  static const nlohmann::json* Find(const std::string& key);
};
