// The game's one scene controller: the home, level-select and settings panels, the level
// area the game controller fills, the parent of the home scene's popups, the in-level bar
// (level name, hint button with its counter, skip, reset, level select, home, the clock),
// the pointing hand, the settings toggles, the links, sharing and the rating offer.
//
// Built from "UI/HomeScene" under the "MainCanvas" (see HomeInstall.h). Its play-area
// markers BoundTop/Bottom/Left/Right reach levels through GameHooks::playArea.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LanguagePanel.h"
#include "ui/BaseScenes.h"

class LevelButton;

class HomeScene : public BaseScenes {
 public:
  static constexpr float kHandSeconds = 2.f;
  static constexpr const char* kHandSprite = "hand";
  static constexpr const char* kHandLeftSprite = "hand_left";
  static constexpr float kHandTipX = 0.46f;  // the fingertip across the hand sprite
  bool HandMirrored() const;
  static constexpr float kToastSeconds = 2.f;
  static constexpr float kSharePulseSeconds = 0.4f;
  static constexpr float kLinkSpacing = 285.f;  // between the settings' link buttons
  static constexpr const char* kShareFlag = "on_share_add_hint";
  static constexpr const char* kRateLevels = "levels_show_rate";
  static constexpr const char* kDefaultRateLevels = "7.15.20.30.40.50.60.70.80.90.100.110.120.130";

  // The scene in play (null when there is none).
  static HomeScene* Instance();

  // Screens that are not part of this scene plug in through GameHooks (openSkipBox,
  // openDailyReward, showRewardReceived); unset, the scene's own fallback runs.

  // ---- Scene values ----
  tv::Ref<tv::GameObject> homePanel, chooseLevelPanel, settingsPanel;
  tv::Ref<tv::Transform> tfCanvasParent;
  tv::Ref<tv::Transform> tfLevelParent;
  tv::Ref<tv::Transform> tfPopupParent;
  tv::Ref<tv::Text> txtHint;           // the level bar's counter (also where the hint hand points)
  tv::Ref<tv::Text> txtHintHome;       // the home panel's counter
  tv::Ref<tv::Text> txtTotalTimePlay;  // optional: the level's clock
  tv::Ref<tv::Text> txtLevelName;      // optional: the level bar's "Level N"
  tv::Ref<tv::Text> txtQuestion;       // the question under the level bar (levels without their own)
  tv::Ref<tv::Transform> hand;
  tv::Ref<tv::Transform> BoundTop, BoundBottom, BoundLeft, BoundRight;
  tv::Ref<tv::Image> imgSound, imgMusic, imgVibration;
  std::vector<tv::SpriteName> sprSound, sprMusic, sprVibration;  // [0] off, [1] on
  tv::Ref<LanguagePanel> languagePanel;
  tv::Ref<tv::Text> languageText;
  LanguageSpriteDictionary languageDict = LanguageSpriteDictionary::Default();
  tv::Ref<LevelButton> levelBtnPrefab;
  tv::Ref<tv::Transform> contentLevelUI;
  tv::Ref<tv::Image> bg;                // the chosen background behind the levels
  tv::Ref<tv::Image> imgBGPreview;      // optional: the settings' background row shows the one in use
  tv::Ref<tv::Button> shareChooseLevelBtn, shareBtn;
  tv::Ref<tv::GameObject> addHintShareObj;
  tv::Ref<tv::GameObject> toast;       // optional: the "copied" note after a share
  tv::Ref<tv::Text> txtToast;

  // ---- Start-up ----
  // (Re)builds the level-select grid: at once while the grid is shown, else the next time it
  // is shown (EnsureLevelUI), so a start does not make every level's tile.
  void LoadLevelUI();
  // Builds the grid if LoadLevelUI asked for it and it has not been built since.
  void EnsureLevelUI();

  // ---- Panels and buttons ----
  void OnClickPlay();
  void OnClickLevels();
  void OnClickChooseLevel(int index);
  void OnClickBackToChooseLevel();
  void OnClickHome();
  void OnClickSettings();
  void OnClickCloseSettings();
  void OnClickReset();
  void OnClickHint();
  void OnClickUseHintSkipLevel();
  void OnClickTask();
  void OnClickLanguage();
  void OnClickBackground();  // the settings' background button: the background chooser
  void DisableAllPanel();
  void OnBaseBack() override;

  // ---- Counters and hand ----
  void UpdateUI();
  void SetTimePlayUI(int seconds);
  void ShowHand(tv::Transform* target);
  void SuggestHint();
  void DisableHand();
  // Shows background `index` (the first when there is no such one) behind the levels and on
  // the home and level-select panels in place of their plain fills.
  void SetBG(int index);
  // The sprite SetBG drew last (empty before the first).
  const std::string& BGSprite() const { return rt_->bgSprite; }
  bool HandShown() const;

  // ---- Settings ----
  void InitSetting();
  void ShareButtonChooseLevel();
  void OnClickShare(std::function<void()> action);
  void OnClickShareButton();  // the settings share button (as InitSetting wired it)
  void SetOnOffSound();
  void SetOnOffMusic();
  void SetOnOffVibration();
  void UpdateUISoundMusic();
  void VibrateDevice();
  void OnClickFeedback();
  void OnClickPolicy();
  void OnClickTerm();
  void CheckShowRate(int levelPass);
  void Rate();
  void Share();
  // True when a rewarded share is on offer now (remote flag on and a day since the last).
  static bool CanShareForHint();
  // The reward of a rewarding share.
  void ShareReward();

  // The clock text for a duration: minutes and seconds, two digits each ("07:05").
  static std::string ClockText(int seconds);
  // The counter text (Persian digits in Persian).
  static std::string NumberText(int value);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The level bar's name: the text of `key` with `args`, digits in the player's language.
  void ShowLevelName(const std::string& key, const std::vector<std::string>& args);

  // Opens a link; a store link where there is no app store (a desktop) would open nothing,
  // so the home scene's note says so instead.
  static void OpenStoreOrLink(const char* link);

 private:
  tv::Routine ReloadLanguage();
  void StartReloadLanguage();
  void HideLinksWithoutTarget();
  void RefreshLevelName();
  void ShowToast(const std::string& text);
  void NoConnection();
  void OpenLink(const char* link);
  static void SetShown(tv::GameObject* g, bool on);
  static bool Shown(const tv::Ref<tv::GameObject>& g);
  bool ScreenOverLevel() const;
  static void StopPulse(tv::Button* b, float scale);

  struct Runtime {
    tv::TimerId _disposeHand = 0;
    tv::TimerId toastTimer = 0;
    std::function<void()> actionShareDone;
    std::function<void()> shareAction;  // what the settings share button does now
    EventHandler onHintChange, onStartLevel, onChangeLanguage;
    bool listening = false;
    int shareChooseListener = 0;
    std::string bgSprite;
    bool levelUIWanted = false;  // LoadLevelUI was asked and the grid is not built yet
  };
  void BuildLevelUI();
  tv::RuntimeOnly<Runtime> rt_;
  static inline tv::Ref<HomeScene> instance_;
};
