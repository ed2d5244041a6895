// Where the game flow reaches the screens, popups, effects, localization and analytics.
// Those parts plug in by setting the members they own; each member starts as a stand-in
// that logs "[Hook] <name>" (or, for the few that have an obvious meaning without a
// screen, does that) so the flow runs headless and in tests without them.
//
//   GameHooks::Get().showCongratulation = [](const std::string& tip) { CongratulationPanel::Setup(tip); };
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tv {
class GameObject;
class Transform;
}  // namespace tv

class BaseLevel;

struct GameHooks {
  // ---- Home scene ----
  std::function<void(int indexBG)> setBG;              // apply the chosen background
  std::function<void()> loadLevelUI;                   // build the level-select grid
  std::function<void()> updateUI;                      // refresh counters and bars
  std::function<void()> disableAllPanel;               // close home, settings, level select
  std::function<void()> disableHand;                   // hide the pointing hand
  std::function<void(tv::Transform* target)> showHand; // the hand over a control for 2 s
  std::function<void()> suggestHint;                   // the hand on the hint counter for 2 s
  std::function<void(int seconds)> setTimePlayUI;      // the level's clock
  std::function<void()> vibrateDevice;                 // default: vibrates when the setting is on
  std::function<void(int currentLevel)> checkShowRate; // the rating offer
  std::function<void()> offerRating;                   // the rating box, whatever the level
  // The screen's question label under the top bar, for levels without their own (may be null).
  std::function<tv::GameObject*()> sharedQuestionText;
  // The level bar's name shows `key` with `args` (a level without a name text of its own).
  std::function<void(const std::string& key, const std::vector<std::string>& args)> showLevelName;

  // ---- Popups ----
  std::function<void(const std::string& tipText)> showCongratulation;  // level-complete panel
  std::function<void(const std::string& hintText)> showHintPanel;
  std::function<void()> showMoreHintPanel;    // the offer to a player without hints
  std::function<void()> showLuckyBoxClaim;    // lucky box in its claim form
  std::function<void()> showLuckyBox;         // lucky box, ordinary form
  std::function<void()> showDailyReward;      // the daily-reward check
  std::function<void()> initLuckyInLevel;     // prepare the lucky button of a new level
  std::function<void()> getDataUpdateVersion; // the version-update check

  // ---- Feedback ----
  std::function<void()> rightEffect;   // the right-answer burst
  std::function<void()> wrongEffect;
  std::function<void()> playWinSound;

  // ---- Localization ----
  // Text of a key (default: the key itself).
  std::function<std::string(const std::string& key)> localize;
  std::function<void(const std::string& language)> setLanguage;
  // True once the text tables are loaded (default: at once).
  std::function<bool()> localizationReady;
  // Shows `key` with `args` on the localized text of `textObject` (a level's question or name).
  std::function<void(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args)>
      setLocalizedText;
  // Makes ahead the label setLocalizedText would show, leaving the label as it is (an empty
  // key: what the label shows by itself).
  std::function<void(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args)>
      prepareLocalizedText;

  // ---- Analytics ----
  std::function<void(const std::string& event, const std::string& parameter, int value)> logEvent;
  std::function<void(int reason, int value, int levelId)> saveHintLevel;
  std::function<void(int reason, int value)> saveAddHint;
  std::function<void(int levelId, int seconds)> saveTimePlayLevel;

  // ---- Observers (play-script runner, tests) ----
  // After a level's WrongAnswer / RightAnswer was accepted.
  std::function<void(BaseLevel& level, bool right)> answerGiven;

  static GameHooks& Get();
  // Back to the stand-ins (tests).
  static void Reset();

  // Calls a hook that may have been cleared (then it only logs).
  template <class F, class... A>
  static auto Call(const F& fn, const char* name, A&&... args) -> decltype(fn(std::forward<A>(args)...)) {
    if (fn) return fn(std::forward<A>(args)...);
    LogMissing(name);
    return decltype(fn(std::forward<A>(args)...))();
  }
  static void LogMissing(const char* name);
};

// Text of a localization key through the hook.
std::string Localize(const std::string& key);
// Replaces every "{0}", "{1}", ... with the matching argument.
std::string FormatText(std::string text, const std::vector<std::string>& args);
