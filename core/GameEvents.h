// A stream of what happens in the game (level started, wrong and right answers, level
// completed, popups opened and closed, hints changed), for the play-script runner and
// tools. Game code calls Emit; listeners hear every event synchronously.
//
// Every event-bus post goes out under its EventID's name; the rest are sent by the game code
// named beside each. The names below are the only spelling of them in the code.
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace GameEvents {
// ---- Event-bus posts (EventIDName) ----
inline constexpr const char* kStartGame = "START_GAME";
inline constexpr const char* kStartLevel = "START_LEVEL";        // {} a level's first frame
inline constexpr const char* kCompleteLevel = "COMPLETE_LEVEL";  // {} a level finished
inline constexpr const char* kClaimDailyReward = "CLAIM_DAILY_REWARD";
inline constexpr const char* kExitGame = "EXIT_GAME";
inline constexpr const char* kChangeLanguage = "CHANGE_LANGUAGE";
inline constexpr const char* kHintChange = "HINT_CHANGE";
inline constexpr const char* kGoSetting = "GO_SETTING";
inline constexpr const char* kGoSelectLevel = "GO_SELECT_LEVEL";
inline constexpr const char* kMeteoriteCollisionEarth = "METEORITE_COLLISION_EARTH";
// ---- Sent by the level (BaseLevel) ----
inline constexpr const char* kRight = "RIGHT";  // {"level"} an accepted right answer
inline constexpr const char* kWrong = "WRONG";  // {"level", "count"} an accepted wrong answer
// ---- Sent by every popup box (BaseBox) ----
inline constexpr const char* kPopupOpen = "POPUP_OPEN";    // {"popup": the box's object name}
inline constexpr const char* kPopupClose = "POPUP_CLOSE";  // {"popup"}

using Listener = std::function<void(const std::string& name, const nlohmann::json& detail)>;
void Emit(const std::string& name, const nlohmann::json& detail = nlohmann::json::object());
int AddListener(Listener l);
void RemoveListener(int id);
}  // namespace GameEvents
