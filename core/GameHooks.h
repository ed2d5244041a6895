// Where the game flow reaches the screens, popups, effects, localization and analytics, and
// where the game's parts reach each other without including each other. Every hook is declared
// once below, with its signature and its name; the part that owns the answer sets it:
//
//   GameHooks::Get().showCongratulation = [](const std::string& tip) { CongratulationPanel::Setup(tip); };
//
// and a caller writes only the name: `GameHooks::Get().showCongratulation(tip)`. Most hooks
// start as a stand-in that logs "[Hook] <name>" (or, for the few that have an obvious meaning
// without a screen, does that) so the flow runs headless and in tests without them; a hook set
// to nullptr logs "[Hook] <name> (not connected)" when called and returns an empty value. The
// ones a caller tests first (`if (hooks.openSkipBox)`) start unset: the caller has its own
// fallback.
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tv {
class GameObject;
class Transform;
}  // namespace tv

class BaseLevel;
struct UpdateStatus;

namespace hook_detail {
void LogMissing(const char* name);
}

// One named hook: a function slot that knows its own name, so a call of an unset slot says
// which one it was.
template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> {
 public:
  using Fn = std::function<R(A...)>;

  explicit Hook(const char* name) : name_(name) {}

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Hook> && std::is_constructible_v<Fn, F>)
  Hook& operator=(F&& fn) {
    fn_ = Fn(std::forward<F>(fn));
    return *this;
  }
  Hook& operator=(std::nullptr_t) {
    fn_ = nullptr;
    return *this;
  }

  // Runs the slot; an unset one logs its name and returns an empty value.
  R operator()(A... args) const {
    if (fn_) return fn_(std::forward<A>(args)...);
    hook_detail::LogMissing(name_);
    if constexpr (!std::is_void_v<R>) return R();
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  const char* name() const { return name_; }

 private:
  const char* name_;
  Fn fn_;
};

// Declares hook `name` with signature `...` (a function type, parameter names welcome).
#define TV_HOOK(name, ...) ::Hook<__VA_ARGS__> name{#name}

// The edges of the play area, the home scene's markers (null where there is none).
struct PlayAreaMarkers {
  tv::Transform* left = nullptr;
  tv::Transform* right = nullptr;
  tv::Transform* top = nullptr;
  tv::Transform* bottom = nullptr;
};

struct GameHooks {
  // ---- Home scene ----
  TV_HOOK(setBG, void(int indexBG));                   // apply the chosen background
  TV_HOOK(loadLevelUI, void());                        // build the level-select grid
  TV_HOOK(updateUI, void());                           // refresh counters and bars
  TV_HOOK(disableAllPanel, void());                    // close home, settings, level select
  TV_HOOK(disableHand, void());                        // hide the pointing hand
  TV_HOOK(showHand, void(tv::Transform* target));      // the hand over a control for 2 s
  TV_HOOK(suggestHint, void());                        // the hand on the hint counter for 2 s
  TV_HOOK(setTimePlayUI, void(int seconds));           // the level's clock
  TV_HOOK(vibrateDevice, void());                      // default: vibrates when the setting is on
  TV_HOOK(checkShowRate, void(int currentLevel));      // the rating offer
  TV_HOOK(offerRating, void());                        // the rating box, whatever the level
  // The screen's question label under the top bar, for levels without their own (may be null).
  TV_HOOK(sharedQuestionText, tv::GameObject*());
  // The level bar's name shows `key` with `args` (a level without a name text of its own).
  TV_HOOK(showLevelName, void(const std::string& key, const std::vector<std::string>& args));
  // The play area's edges (default: none, so nothing is outside).
  TV_HOOK(playArea, PlayAreaMarkers());
  // The home scene's own object, under which the level's picture sits (default: none).
  TV_HOOK(homeRoot, tv::Transform*());
  // True while the home, level-select or settings panel is open (default: false).
  TV_HOOK(menuOpen, bool());
  // The home scene's level area, where the level and the lucky button sit (default: none).
  TV_HOOK(levelArea, tv::Transform*());
  // The layer holding the popups' parent (default: none).
  TV_HOOK(popupLayer, tv::Transform*());
  // Unset, the home scene's own fallback runs (see each).
  // The skip offer (fallback: SkipBox; without its template, a yes/no message that skips for 2 hints).
  TV_HOOK(openSkipBox, void());
  // The daily reward panel (fallback: DailyRewardPanel, else showDailyReward).
  TV_HOOK(openDailyReward, void());
  // The reward-received popup for `amount` hints (fallback: RewardReceivedBox, else a message box).
  TV_HOOK(showRewardReceived, void(int amount));
  // The accumulated reward's popup for `value` hints; `claimDone` after a claim.
  TV_HOOK(showAccumulatedReward, void(int value, std::function<void()> claimDone));

  // ---- Popups ----
  TV_HOOK(showCongratulation, void(const std::string& tipText));  // level-complete panel
  TV_HOOK(showHintPanel, void(const std::string& hintText));
  TV_HOOK(showMoreHintPanel, void());     // the offer to a player without hints
  TV_HOOK(showLuckyBoxClaim, void());     // lucky box in its claim form
  TV_HOOK(showLuckyBox, void());          // lucky box, ordinary form
  // Lucky box for the reward button of the lucky game; `claim` after a claim.
  TV_HOOK(showLuckyBoxReward, void(std::function<void()> claim));
  TV_HOOK(showDailyReward, void());       // the daily-reward check
  TV_HOOK(initLuckyInLevel, void());      // prepare the lucky button of a new level
  TV_HOOK(getDataUpdateVersion, void());  // the version-update check
  // The update box for a newer version (optional, or forced when `update.status` is 2).
  TV_HOOK(showUpdateBox, void(const UpdateStatus& update));
  // The "s_Noti" message box with the text of `messageKey` and a yes button.
  TV_HOOK(notifyMessage, void(const std::string& messageKey));
  // Called each time the back stack of popups becomes empty (unset: nothing).
  TV_HOOK(backStackEmptied, void());
  // The remote switches and the level list the rating box reads (key, default; unset: the default).
  TV_HOOK(rateBoolConfig, bool(const std::string& key, bool def));
  TV_HOOK(rateStringConfig, std::string(const std::string& key, const std::string& def));

  // ---- Rewards ----
  // Plays a rewarded video: success when the player watched it to the end, fail when none
  // could be shown (unset: it fails). Offline, the advert facade shows its own message and
  // calls neither.
  TV_HOOK(showRewarded, void(std::function<void()> success, std::function<void()> fail));
  // The remote settings the reward screens read (unset: the default).
  TV_HOOK(rewardBool, bool(const std::string& key, bool def));
  TV_HOOK(rewardInt, int(const std::string& key, int def));
  TV_HOOK(rewardFloat, float(const std::string& key, float def));

  // ---- Feedback ----
  TV_HOOK(rightEffect, void());  // the right-answer burst
  TV_HOOK(wrongEffect, void());
  TV_HOOK(playWinSound, void());

  // ---- Localization ----
  // Text of a key (default: the key itself).
  TV_HOOK(localize, std::string(const std::string& key));
  TV_HOOK(setLanguage, void(const std::string& language));
  // True once the text tables are loaded (default: at once).
  TV_HOOK(localizationReady, bool());
  // Shows `key` with `args` on the localized text of `textObject` (a level's question or name).
  TV_HOOK(setLocalizedText,
          void(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args));
  // Makes ahead the label setLocalizedText would show, leaving the label as it is (an empty
  // key: what the label shows by itself).
  TV_HOOK(prepareLocalizedText,
          void(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args));

  // ---- Analytics ----
  TV_HOOK(logEvent, void(const std::string& event, const std::string& parameter, int value));
  TV_HOOK(saveHintLevel, void(int reason, int value, int levelId));
  TV_HOOK(saveAddHint, void(int reason, int value));
  TV_HOOK(saveTimePlayLevel, void(int levelId, int seconds));
  // A press of a counted button of kind `action` (unset: PlaySoundOnClick counts it in the store).
  TV_HOOK(logActionClick, void(int action));

  // ---- Level input and data ----
  // Every frame with whether the finger is down (InputController; cleared when it goes).
  TV_HOOK(inputAction, void(bool touching));
  // After every DataManager::AddHint (the game controller posts HINT_CHANGE from it).
  TV_HOOK(hintChanged, void());

  // ---- Observers (play-script runner, tests) ----
  // After a level's WrongAnswer / RightAnswer was accepted.
  TV_HOOK(answerGiven, void(BaseLevel& level, bool right));

  static GameHooks& Get();
  // Every hook back to its stand-in.
  static void Reset();
};

// The game's shared state back to a fresh start, for tests: every hook to its stand-in and
// the loaded scenes forgotten. Each test fixture calls it in its set-up and tear-down.
void ResetGameForTests();

// Text of a localization key through the hook.
std::string Localize(const std::string& key);
// Replaces every "{0}", "{1}", ... with the matching argument.
std::string FormatText(std::string text, const std::vector<std::string>& args);
