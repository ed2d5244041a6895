// Build configuration of the game.
#pragma once
#include <string>

class Config {
 public:
  static constexpr int versionCode = 1;
  static constexpr const char* versionName = "Version:00.00.01";
  static constexpr const char* package_name = "com.kestrin.tolvary";
  static constexpr const char* OPEN_LINK_RATE = "market://details?id=com.kestrin.tolvary";
  static constexpr const char* LinkFeedback = OPEN_LINK_RATE;
  static constexpr const char* LinkPolicy = "";  // an empty link does nothing
  static constexpr const char* LinkTerm = "";
  static constexpr int ID_GAME = 1;
  // Address template of the update check ({0}..{5}); empty: the check has nowhere to go.
  static constexpr const char* LINK_SERVER_GET_VERSION_UPDATE = "";
  // The game's own analytics server.
  static constexpr const char* LINK_SERVER = "https://stats.tolvary.invalid/api/log_event.php";
  static constexpr const char* LINK_SERVER_USER_DATA = "https://stats.tolvary.invalid/api/register.php";
  static constexpr const char* FanpageLinkWeb = OPEN_LINK_RATE;
  static constexpr const char* FanpageLinkApp = OPEN_LINK_RATE;
  static std::string OS_TYPE() { return "android"; }

  // Packaging settings (not read by the running game).
  static constexpr const char* settingProductName = "Tolvary";
  static constexpr const char* settingLogo = "GAME_ICON";
  static constexpr int settingVersionCode = 1;
  static constexpr const char* settingVersionName = "00.00.01";

  // The version family: versionCode / 100, remainder dropped.
  static constexpr int VersionCodeAll = versionCode / 100;
  // versionCode of the first start of the game; the first read that finds none records the
  // current versionCode (not flushed) and returns it.
  static int VersionFirstInstall();
};
