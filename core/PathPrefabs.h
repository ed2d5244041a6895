// Resource paths of the templates the game creates by name.
#pragma once

// Gathers template paths as compile-time strings, so code that creates a template shares one
// spelling of its path and needs no instance of this struct.
struct PathPrefabs {
  // The trailing slash matters because the name is appended directly: "Abc" gives "Levels/Abc".
  static constexpr const char* LEVELS = "Levels/";  // + the registry row's PrefabName
  // From here on each constant is a complete path, used without a suffix.
  static constexpr const char* PANEL_DAILY_REWARD = "UI/Panel_DailyReward";
  static constexpr const char* PANEL_HINT = "UI/Panel_Hint";
  static constexpr const char* PANEL_MORE_HINT = "UI/Panel_MoreHint";
  static constexpr const char* PANEL_CONGRATULATION = "UI/Panel_Congratulation";
  static constexpr const char* CONFIRM_POPUP = "UI/ConfirmBox";
  static constexpr const char* WAITING_BOX = "UI/WaitingBox";
  static constexpr const char* RATE_BOX = "UI/RateBox";
  static constexpr const char* QUIT_BOX = "UI/QuitBox";
  static constexpr const char* LANGUAGE_BOX = "UI/LanguageBox";
  static constexpr const char* REWARDLUCKYBOX = "UI/RewardLuckyBox";
  static constexpr const char* SKIP_BOX = "UI/SkipBox";
  static constexpr const char* REWARD_SHOW_BOX = "UI/RewardShowBox";
  static constexpr const char* UPDATE_NEW_VERSION_BOX = "UI/UpdateNewVersionBox";
};
