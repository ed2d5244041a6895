// Preference keys, text-table key builders, log colour markup and small number helpers.
#pragma once
#include <string>

// Supplies the exact texts by which saved values, device counters, remote settings and level texts
// are found. Fixed names are constexpr C strings; a family of entries is a prefix constant plus a
// small builder that appends an id, so level 12 is kept under "LEVEL_PASSED_12". The builders hold
// no state and touch no store: they return a new string for the caller to use as a key. Two nested
// classes keep counter prefixes and remote names apart from the preference keys. ColorString picks
// the tag that StringColor wraps around a log text.
enum class ColorString : int { yellow = 0, green = 1, red = 2 };

// Everything here is static or constexpr, so callers need no object. The builders work because one
// side of each + is a std::string; adding two of the plain constants together would not compile.
class StringHelper {
 public:
  using ColorString = ::ColorString;

  // ---- Preference keys (the one table of what the game keeps) ----
  static constexpr const char* HINT = "HINT";
  // The soak run in devtools/Monkey.cpp compares incoming store keys with this text to announce
  // the write, so both must go through the constant.
  static constexpr const char* CURRENT_LEVEL = "CURRENT_LEVEL";
  static constexpr const char* HIGHEST_LEVEL_UNLOCKED = "HIGHEST_LEVEL_UNLOCKED";
  // RunSoak also uses this as a prefix test and takes what follows as the level id:
  // "LEVEL_PASSED_12" yields "12". The trailing underscore therefore belongs to the constant, not
  // to the builder.
  static constexpr const char* LEVEL_PASSED = "LEVEL_PASSED_";  // + level ID
  // The text is the identity of the saved value, letter for letter. Spelling it differently would
  // make existing saves look as if the entry were missing.
  static constexpr const char* FIRST_TIME_PLAY_GAME = "frist_time_play_game";
  static constexpr const char* LAST_TIME_OPEN_GAME = "LAST_TIME_OPEN_GAME";
  // The zone offset (seconds east of UTC) the last daily-reward day was counted in.
  static constexpr const char* LAST_TIME_OPEN_GAME_ZONE = "LAST_TIME_OPEN_GAME_ZONE";
  static constexpr const char* TIME_INSTALL_GAME = "TIME_INSTALL_GAME";
  static constexpr const char* ONOFF_MUSIC = "ONOFF_MUSIC";
  static constexpr const char* ONOFF_SOUND = "ONOFF_SOUND";
  static constexpr const char* ONOFF_VIBRATION = "ONOFF_VIBRATION";
  static constexpr const char* DAILY_REWARD_ID = "DAILY_REWARD_ID";
  static constexpr const char* CAN_CLAIM_DAILY_REWARD = "CAN_CLAIM_DAILY_REWARD";
  static constexpr const char* SUGGESTED_HINT = "SUGGESTED_HINT";
  static constexpr const char* CAN_SHOW_RATE = "can_show_rate";
  static constexpr const char* RATED_5_STAR = "rated_5_star";
  static constexpr const char* TIME_LAST_RANDOM_MAX_HINT = "TIME_LAST_RANDOM_MAX_HINT";
  static constexpr const char* TIME_OPEN_REWARDLUCKY = "TIME_OPEN_REWARDLUCKY";
  static constexpr const char* TIME_LAST_SHARE_ADD_HINT = "TIME_LAST_SHARE_ADD_HINT";
  static constexpr const char* TIME_LAST_SHOW_POPUP_UPDATE = "TIME_LAST_SHOW_POPUP_UPDATE";
  static constexpr const char* REMEMBER_CURRENT_VERSION = "Remember_Current_Version";
  static constexpr const char* NEWEST_VERSION_IN_STORE = "newest_version_in_store";
  static constexpr const char* IS_DONT_SHOW_AGAIN_POPUP_UPDATE = "IsDontShowAgain_PopupUpdate";
  static constexpr const char* FIRST_INSTALL_VERSION = "first_install_version";
  static constexpr const char* BG_USED = "BG_USED";
  // This prefix also begins "BG_USED" and "BG_Unlock_", so a search by prefix alone would catch
  // those as well. With an id after it the keys stay distinct: "BG_3" beside "BG_Unlock_3".
  static constexpr const char* BG = "BG_";                // + background ID
  static constexpr const char* BG_UNLOCK = "BG_Unlock_";  // + background ID
  static constexpr const char* PERCENT_REWARD_ACCUMULATE = "percent_reward_accumulate";
  static constexpr const char* CURRENT_VALUE_REWARD_ACCUMULATE = "Current_Value_RewardAccumulate";
  static constexpr const char* LAST_TIME_CLAIMED_LUCKY_REWARD = "last_time_claimed_lucky_reward";
  static constexpr const char* POSTED_DATA_USER = "posted_data_user";
  static constexpr const char* MASTER_KEY = "MASTER_KEY";
  static constexpr const char* MUSIC_KEY = "MUSIC_KEY";
  static constexpr const char* SOUND_KEY = "SOUND_KEY";
  static constexpr const char* LANGUAGE = "Language";
  static constexpr const char* PREV_OF = "PrevOf";  // + scene name
  static constexpr const char* CAPING_INTER_CLICK = "CAPING_INTER_CLICK";
  static constexpr const char* CAPING_VIDEOREWARD_CLICK = "CAPING_VIDEOREWARD_CLICK";
  static constexpr const char* CAPING_BANER_CLICK = "CAPING_BANER_CLICK";

  // Keys built from a number.
  static std::string LevelPassedKey(int levelId) { return LEVEL_PASSED + std::to_string(levelId); }
  static std::string BGKey(int bgId) { return BG + std::to_string(bgId); }
  static std::string BGUnlockKey(int bgId) { return BG_UNLOCK + std::to_string(bgId); }
  static std::string PrevOfKey(const std::string& sceneName) { return PREV_OF + sceneName; }

  // Prefixes of the counters the analytics keep on the device.
  class LocalSave {
   public:
    static constexpr const char* ACTION_CLICK = "actionClick_";  // + ActionClick value
    static constexpr const char* TIME_PLAY = "timePlay_";        // + level ID
    static constexpr const char* HINT_LEVEL = "hint_level_";     // + reason + "use"/"value" + level ID
    static constexpr const char* ADD_HINT = "add_hint_";         // + Reason value

    // The caller passes the action's value as a number, so renumbering the actions would make old
    // counters count for other ones: 3 is kept as "actionClick_3".
    static std::string ActionClickKey(int action) { return ACTION_CLICK + std::to_string(action); }
    static std::string TimePlayKey(int levelId) { return TIME_PLAY + std::to_string(levelId); }
    // The word between the numbers keeps them apart: reason 1 on level 23 gives
    // "hint_level_1use23", reason 12 on level 3 gives "hint_level_12use3". Without it both would
    // end in 123.
    static std::string HintUseKey(int reason, int levelId) {
      return HINT_LEVEL + std::to_string(reason) + "use" + std::to_string(levelId);
    }
    // Same shape as HintUseKey with another middle word, so the two counters of one reason and
    // level never share an entry.
    static std::string HintValueKey(int reason, int levelId) {
      return HINT_LEVEL + std::to_string(reason) + "value" + std::to_string(levelId);
    }
    static std::string AddHintKey(int reason) { return ADD_HINT + std::to_string(reason); }
  };

  // Remote-configuration key names.
  class ConfigFirebase {
   public:
    // The text on the right is the name to look up, and it often differs from the constant:
    // LEVEL_SHOW_REWARD_GAME asks for "level_show_reward_in_level". Renaming a constant is
    // harmless, while changing its text asks for another setting.
    static constexpr const char* LEVEL_SHOW_REWARD_GAME = "level_show_reward_in_level";
    static constexpr const char* TIME_APPEAR_REWARD = "time_appear_reward_in_level";
    static constexpr const char* DELAY_SHOW_REWARD = "delay_show_reward_in_level";
    static constexpr const char* TIME_DELAY_SHOW_REWARD_LUCKY_END_GAME = "delay_show_reward_end_game";
    static constexpr const char* DELAY_SHOW_INITSTIALL = "delay_show_initi_ads";
    static constexpr const char* LEVEL_SHOW_REWARD_END_GAME = "level_show_reward_end_game";
    static constexpr const char* TIME_RELOAD_BANNER = "time_reload_banner";
    static constexpr const char* PERCENT_3_LUCKY_BOX = "percent_3_lucky_box";
    static constexpr const char* PERCENT_2_LUCKY_BOX = "percent_2_lucky_box";
    static constexpr const char* LEVEL_SHOW_FIRST_TIME_DAILY_REWARD = "level_show_first_time_daily_reward";
    static constexpr const char* ON_OFF_SHARE_ADD_HINT = "on_share_add_hint";
    static constexpr const char* TIME_DELAY_SHARE_ADD_HINT = "time_delay_share_add_hint";
    static constexpr const char* CONFIG_PUSH_NOTI_OFFLINE = "config_push_noti_offline";
    static constexpr const char* DEFAULT_HINT = "default_hint";
    static constexpr const char* ON_OFF_RATE_LOW = "on_rate_low";
    static constexpr const char* PERCENT_ADD_REWARD_LEVEL = "percent_add_reward_level";
    static constexpr const char* PERCENT_REWARD_3_ACCUMULATE = "percent_reward_3_accumulate";
    static constexpr const char* NUM_REWARD_ACCUMULATE = "num_reward_accumulate";
    static constexpr const char* LEVELS_SHOW_RATE = "levels_show_rate";
    static constexpr const char* ON_OFF_MIX_BUTTON_NEXT = "on_off_mix_button_next";
    static constexpr const char* DELAY_LEVEL_MIX_BUTTON_NEXT = "delay_level_mix_button_next";
    static constexpr const char* ON_OFF_TUT_RATE = "on_off_tut_rate";
    static constexpr const char* ON_OFF_POPUP_UPDATE_NEW_VERSION = "on_off_update_new_version";
    static constexpr const char* ON_OFF_DESTROY_REFRENCE_ADS = "on_off_reference_ads";
    static constexpr const char* ON_OFF_ADAPTIVE_BANNERS = "on_off_adaptive_banners";
  };

  // ---- Text-table keys of a level (the id is the level's IDQuestion) ----
  static constexpr const char* QUESTION_LEVEL = "ques_level_";
  // Same text as LocalSave::HINT_LEVEL, but that one starts a counter key and this one a
  // text-table key. Inside LocalSave the plain name means the nested constant.
  static constexpr const char* HINT_LEVEL = "hint_level_";
  static constexpr const char* TIPS_LEVEL = "tips_level_";
  static std::string QuestionLevel(int id);
  static std::string HintLevel(int id);
  static std::string TipsLevel(int id);

  // ---- Colour markup for log lines ----
  // "<color=yellow>str</color>" (green, red); any other value returns str unchanged.
  static std::string StringColor(const std::string& str, ColorString color);
  // "<color=\"hexan\">str</color>"
  static std::string StringColorHexan(const std::string& str, const std::string& hexan);

  // ---- Numbers ----
  // Cuts `value` to `decimals` places toward zero: 12.349 -> 12.34, -1.239 -> -1.23. A value whose
  // float form sits a hair below a decimal it stands for (0.29f is 0.2899999...) keeps that decimal.
  static float DecimalRounding(float value, int decimals);
};
