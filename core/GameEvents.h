// A stream of what happens in the game (level started, wrong and right answers, level
// completed, popups opened and closed, hints changed), for the play-script runner and
// tools. Game code calls Emit; listeners hear every event synchronously.
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace GameEvents {
using Listener = std::function<void(const std::string& name, const nlohmann::json& detail)>;
void Emit(const std::string& name, const nlohmann::json& detail = nlohmann::json::object());
int AddListener(Listener l);
void RemoveListener(int id);
}  // namespace GameEvents
