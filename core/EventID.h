// The game's events. None carries a payload.
#pragma once
#include <string>

enum class EventID : int {
  NONE = 0,
  START_GAME = 1,
  COMPLETE_LEVEL = 2,             // a level finished (posted by BaseLevel::CompleteLevel)
  START_LEVEL = 3,                // a level's first frame (posted by BaseLevel::StartLevel)
  CLAIM_DAILY_REWARD = 4,
  EXIT_GAME = 5,
  CHANGE_LANGUAGE = 7,            // the language was set: every text refreshes
  HINT_CHANGE = 8,                // the hint count changed (posted after DataManager::AddHint)
  GO_SETTING = 9,
  GO_SELECT_LEVEL = 10,
  METEORITE_COLLISION_EARTH = 12,
};

// "START_LEVEL"; an unnamed value gives its number.
std::string EventIDName(EventID id);
