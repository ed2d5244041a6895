/*
 * Runs the menus around the level: it switches the home, level-list and settings panels, keeps the
 * hint count, level name and play time on screen, and hands button presses to GameController, the
 * popup boxes or the device. Awake claims the shared instance and starts the language reload;
 * Start registers the event handlers that redraw the texts, and OnDestroy undoes both. The level
 * grid is built late, by EnsureLevelUI after LoadLevelUI has asked for it. Sharing goes through
 * shareAction, which InitSetting chooses by whether a hint can be earned.
 */
#include "ui/HomeScene.h"
#include "engine/platform/PrefStore.h"

#include <cstdio>

#include "audio/MusicManager.h"
#include "core/Config.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "levels/framework/BaseLevel.h"
#include "localization/Localization.h"
#include "rewards/Backgrounds.h"
#include "ui/LevelButton.h"
#include "ui/popups/BGChooser.h"
#include "ui/popups/ConfirmBox.h"
#include "ui/popups/DailyRewardPanel.h"
#include "ui/popups/PopupParent.h"
#include "ui/popups/QuitBox.h"
#include "ui/popups/RateBox.h"
#include "ui/popups/RewardReceivedBox.h"
#include "ui/popups/SkipBox.h"

namespace {

// The store page handed to friends: a web link, so it opens from any chat.
std::string ShareLink() { return std::string("https://play.google.com/store/apps/details?id=") + Config::package_name; }

GameController* GC() { return GameController::Instance(); }

}  // namespace

HomeScene* HomeScene::Instance() { return instance_.get(); }

// ---- Start-up -------------------------------------------------------------------

void HomeScene::Awake() {
  BaseScenes::Awake();
  // The first scene to wake keeps the place. OnDestroy gives it up only when it is the holder, so
  // a second scene going away leaves the first one's popup parent and toast callback alone.
  if (!instance_) instance_.Reset(this);
  if (tfPopupParent) SetPopupParent(tfPopupParent.get());
  if (hand) hand->gameObject()->SetActive(false);
  if (toast) toast->SetActive(false);
  HideLinksWithoutTarget();
  StartReloadLanguage();
}

// A settings button whose page has no address (the privacy policy and terms until they are
// published) is hidden rather than doing nothing; the ones left share the row evenly. Done on
// waking, before the row's right-to-left mirror records the layout.
void HomeScene::HideLinksWithoutTarget() {
  tv::Transform* row = settingsPanel ? settingsPanel->transform()->Find("Card/Face/Links") : nullptr;
  if (!row) return;
  const std::pair<const char*, const char*> links[] = {
      {"Feedback", Config::LinkFeedback}, {"Policy", Config::LinkPolicy}, {"Terms", Config::LinkTerm}};
  std::vector<tv::Transform*> shown;
  for (auto [name, link] : links)
    if (tv::Transform* b = row->Find(name)) {
      // Both a null and an empty address count as no link.
      const bool has = link && *link;
      b->gameObject()->SetActive(has);
      if (has) shown.push_back(b);
    }
  const float step = kLinkSpacing;
  for (size_t i = 0; i < shown.size(); ++i) {
    tv::Vec2 p = shown[i]->anchoredPosition();
    // Centres the row on 0: three buttons stand at -1, 0 and 1 times the step, two at -0.5 and
    // 0.5, and a single one at 0.
    p.x = (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1.f) / 2.f) * step;
    shown[i]->SetAnchoredPosition(p);
  }
}

// Runs on waking and again as the callback given to the language panel in Start.
void HomeScene::StartReloadLanguage() { tv::Routines::Start(this, ReloadLanguage()); }

tv::Routine HomeScene::ReloadLanguage() {
  // Without a localizationReady hook there is nothing to wait for, and the reload goes on.
  co_await tv::WaitUntil([] {
    const auto& ready = GameHooks::Get().localizationReady;
    return !ready || ready();
  });
  // Refreshed before the event is posted, because the listeners fetch their texts from
  // Localization as they run.
  Localization::RefreshLocalizationLanguage();
  Events::PostEvent(EventID::CHANGE_LANGUAGE);
  if (languageText) languageText->SetText(Localization::Get(Localization::language()));
  Events::PostEvent(EventID::CHANGE_LANGUAGE);
}

void HomeScene::Start() {
  if (MusicManager* music = MusicManager::Instance())
    music->PlaySingle(music->BGMusic, MusicManager::SourceAudio::Music);
  Runtime& r = *rt_;
  // Guards against registering twice. The handlers are kept in the runtime state because OnDestroy
  // must hand the same ones back to remove them.
  if (!r.listening) {
    r.onHintChange = EventHandler(std::function<void()>([this] { UpdateUI(); }));
    r.onStartLevel = EventHandler(std::function<void()>([this] { RefreshLevelName(); }));
    r.onChangeLanguage = EventHandler(std::function<void()>([this] {
      RefreshLevelName();
      UpdateUI();
      if (languageText) languageText->SetText(Localization::Get(Localization::language()));
    }));
    Events::RegisterListener(EventID::HINT_CHANGE, r.onHintChange);
    Events::RegisterListener(EventID::START_LEVEL, r.onStartLevel);
    Events::RegisterListener(EventID::CHANGE_LANGUAGE, r.onChangeLanguage);
    r.listening = true;
  }
  if (languagePanel) {
    languagePanel->Init(languageDict, [this] { StartReloadLanguage(); },
                        [this] { if (languagePanel) languagePanel->gameObject()->SetActive(false); });
  }
  // The callback belongs to the device, not to this object, so it captures nothing and looks the
  // scene up when it runs. With no scene left it does nothing.
  tv::Device::SetShareToastCallback([](const std::string&) {
    if (HomeScene* h = Instance()) h->ShowToast(Localization::Get("lb_share_copied"));
  });
  UpdateUISoundMusic();
  UpdateUI();
  RefreshLevelName();
}

void HomeScene::OnDestroy() {
  Runtime& r = *rt_;
  if (r.listening) {
    Events::RemoveListener(EventID::HINT_CHANGE, r.onHintChange);
    Events::RemoveListener(EventID::START_LEVEL, r.onStartLevel);
    Events::RemoveListener(EventID::CHANGE_LANGUAGE, r.onChangeLanguage);
    r.listening = false;
  }
  if (instance_.get() == this) {
    instance_.Reset();
    SetPopupParent(nullptr);
    tv::Device::SetShareToastCallback(nullptr);
  }
  // Last, because it empties the back stack and clears the backStackEmptied hook.
  BaseScenes::OnDestroy();
}

// Only records the wish while the grid is hidden. ChooseLevelScene::OnEnable calls EnsureLevelUI
// when the grid is shown, so the tiles are not paid for before they are needed.
void HomeScene::LoadLevelUI() {
  rt_->levelUIWanted = true;
  if (contentLevelUI && contentLevelUI->gameObject()->activeInHierarchy()) EnsureLevelUI();
}

void HomeScene::EnsureLevelUI() {
  if (!rt_->levelUIWanted) return;
  // Cleared before building, so one LoadLevelUI leads to one build however often the grid is
  // shown. Without an earlier LoadLevelUI the call does nothing.
  rt_->levelUIWanted = false;
  BuildLevelUI();
}

void HomeScene::BuildLevelUI() {
  if (!levelBtnPrefab || !contentLevelUI) {
    tv::Log::Error("[HomeScene] no level button template or grid to build the level select in");
    return;
  }
  // Goes from the last child down, so the indexes still to visit hold even if a child leaves the
  // list. The template may itself be a child of the grid and has to survive, since the new tiles
  // are copied from it.
  for (int i = contentLevelUI->childCount(); i-- > 0;) {
    tv::GameObject* g = contentLevelUI->GetChild(i)->gameObject();
    if (g != levelBtnPrefab->gameObject()) tv::Destroy(g);
  }
  tv::GameObject* proto = levelBtnPrefab->gameObject();
  auto make = [&](int id) {
    tv::GameObject* g = tv::Instantiate(proto, contentLevelUI.get());
    g->SetName("Level " + std::to_string(id));
    LevelButton* b = g->GetComponent<LevelButton>();
    // The number comes first: activating the tile and refreshing its look both follow, and must
    // see the right level.
    b->ID = id;
    g->SetActive(true);
    b->RefreshLook();
    return b;
  };
  GameController* gc = GC();
  const int count = gc ? gc->Levels().Count() : 0;
  if (gc)
    for (const DataLevel& row : gc->Levels().lsLevel) make(row.ID);
  // The closing tile takes the number after the registry's count: with 60 levels it is 61. It is
  // made even without a controller, and then gets 1.
  LevelButton* soon = make(count + 1);
  soon->gameObject()->SetName("Coming soon");
  soon->CommingSoonLevel();
}

// ---- Panels and buttons -----------------------------------------------------------

void HomeScene::SetShown(tv::GameObject* g, bool on) {
  // Compares the object's own flag, so a panel already in the wanted state is not set again. A
  // null panel is skipped, which lets the callers pass unset references.
  if (g && g->activeSelf() != on) g->SetActive(on);
}

// Looks at the panel's own flag, not at whether its parents are active.
bool HomeScene::Shown(const tv::Ref<tv::GameObject>& g) { return g && g->activeSelf(); }

void HomeScene::OnClickPlay() {
  SetShown(homePanel.get(), false);
  SetShown(chooseLevelPanel.get(), false);
  if (GameController* gc = GC()) gc->StartGame();
}

void HomeScene::OnClickLevels() {
  DisableHand();
  DisableHand();  // it points into the level; the menus cover it
  SetShown(homePanel.get(), false);
  SetShown(chooseLevelPanel.get(), true);
  ShareButtonChooseLevel();
}

void HomeScene::OnClickChooseLevel(int index) {
  if (GameController* gc = GC()) gc->StartLevel(index);
}

void HomeScene::OnClickBackToChooseLevel() {
  DisableHand();
  SetShown(homePanel.get(), false);
  SetShown(chooseLevelPanel.get(), true);
  // Asked on each showing of the list, since the waiting time for a shared hint may have run out
  // in the meantime.
  ShareButtonChooseLevel();
  Events::PostEvent(EventID::GO_SELECT_LEVEL);
  if (GameController* gc = GC()) gc->ShowInterstitial();
}

void HomeScene::OnClickHome() {
  DisableHand();
  // With the state no longer PLAYING, OnClickHint opens the panel offering more hints instead of
  // using one.
  if (GameController* gc = GC()) gc->stateGame = StateGame::NONE;
  DisableHand();
  SetShown(homePanel.get(), true);
  SetShown(chooseLevelPanel.get(), false);
  UpdateUI();
}

void HomeScene::OnClickSettings() {
  DisableHand();
  SetShown(settingsPanel.get(), true);
  // Chosen anew at each opening, because the share button's action depends on the time since the
  // last reward.
  InitSetting();
  Events::PostEvent(EventID::GO_SETTING);
  if (GameController* gc = GC()) gc->ShowInterstitial();
}

void HomeScene::OnClickCloseSettings() {
  // Closed along with the settings, so it is not still open the next time they are shown.
  if (languagePanel) languagePanel->gameObject()->SetActive(false);
  SetShown(settingsPanel.get(), false);
}

void HomeScene::OnClickReset() {
  if (GameController* gc = GC()) gc->ResetLevel();
}

void HomeScene::OnClickHint() {
  GameController* gc = GC();
  // A hint can only be used on a level in play; in other states the button leads to the offer of
  // more hints.
  if (gc && gc->stateGame == StateGame::PLAYING) gc->UseHint(1, ReasonUseHint::Suggest);
  else GameHooks::Get().showMoreHintPanel();
}

void HomeScene::OnClickUseHintSkipLevel() {
  // The hook replaces the whole offer when it is set. Otherwise the skip box is tried, and then a
  // plain message whose yes button calls UseHint with 2, against 1 for an ordinary hint.
  if (GameHooks::Get().openSkipBox) {
    GameHooks::Get().openSkipBox();
    return;
  }
  if (SkipBox* skip = SkipBox::Setup()) {
    skip->Show();
    return;
  }
  // Without the skip box's template: the same offer as a message.
  if (ConfirmBox* box = ConfirmBox::Setup())
    box->AddMessageYesNo(Localization::Get("s_Noti"), Localization::Get("lb_skip_message"),
                         [] { if (GameController* gc = GC()) gc->UseHint(2, ReasonUseHint::SkipLevel); }, [] {});
}

void HomeScene::OnClickTask() {
  // The hook comes first, then the panel; showDailyReward is called only when the panel cannot be
  // set up.
  if (GameHooks::Get().openDailyReward) GameHooks::Get().openDailyReward();
  else if (!DailyRewardPanel::Setup()) GameHooks::Get().showDailyReward();
}

void HomeScene::OnClickLanguage() {
  if (languagePanel) languagePanel->gameObject()->SetActive(true);
}

void HomeScene::OnClickBackground() { BGChooser::Setup(); }

void HomeScene::DisableAllPanel() {
  SetShown(settingsPanel.get(), false);
  SetShown(chooseLevelPanel.get(), false);
  SetShown(homePanel.get(), false);
}

// ProcessBackBtn calls this only with no popup on the stack. Settings are tested first because
// they can be open over another panel, and back should then close just them. From the level
// itself, with all three panels hidden, it opens the level list, without the event and the
// interstitial of OnClickBackToChooseLevel.
void HomeScene::OnBaseBack() {
  tv::Log::Info("OnBaseBack");
  if (Shown(settingsPanel)) {
    OnClickCloseSettings();
  } else if (Shown(chooseLevelPanel) || Shown(homePanel)) {
    QuitBox::Setup();
  } else {
    DisableHand();
    SetShown(chooseLevelPanel.get(), true);
    ShareButtonChooseLevel();
  }
}

// ---- Counters and hand --------------------------------------------------------------

std::string HomeScene::NumberText(int value) {
  std::string s = std::to_string(value);
  return Localization::IsPersian() ? PersianDigitsOutsideTags(s) : s;
}

std::string HomeScene::ClockText(int seconds) {
  // Negative times show as 00:00, and 75 seconds as 01:15. Minutes are taken modulo 60, so the
  // text stays five characters long.
  if (seconds < 0) seconds = 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
  return buf;
}

// The same count stands in the level's header and on the home panel; either text may be unset.
void HomeScene::UpdateUI() {
  const std::string n = NumberText(DataManager::Hint());
  if (txtHint) txtHint->SetText(n);
  if (txtHintHome) txtHintHome->SetText(n);
}

void HomeScene::RefreshLevelName() {
  BaseLevel* current = GC() ? GC()->currentLevel.get() : nullptr;
  // A level that named itself keeps its name (again in the new language).
  if (current && !current->NameText && !current->nameKey().empty()) {
    ShowLevelName(current->nameKey(), current->nameArgs());
    return;
  }
  // With no level loaded, the saved current level gives the number.
  const int level = current ? current->ID : DataManager::CurrentLevel();
  ShowLevelName("lb_level", {std::to_string(level)});
}

void HomeScene::ShowLevelName(const std::string& key, const std::vector<std::string>& args) {
  if (!txtLevelName) return;
  // The arguments go in before the digits are converted, so a level number passed as "12" turns
  // Persian too.
  std::string text = FormatText(Localization::Get(key), args);
  if (Localization::IsPersian()) text = PersianDigitsOutsideTags(text);
  txtLevelName->SetText(text);
}

void HomeScene::SetTimePlayUI(int seconds) {
  if (!txtTotalTimePlay) return;
  const std::string t = ClockText(seconds);
  txtTotalTimePlay->SetText(Localization::IsPersian() ? PersianDigitsOutsideTags(t) : t);
}

void HomeScene::ShowHand(tv::Transform* target) {
  if (!hand || !target) return;
  hand->gameObject()->SetActive(true);
  // Last among its siblings, so that it is drawn over them.
  hand->SetAsLastSibling();
  hand->SetPosition(target->position());
  // The hand hangs below its fingertip, to the right; on the right half of the screen it is
  // the mirrored hand, hanging to the left, so that it stays on the screen.
  const bool mirrored = target->position().x > 0;
  if (tv::Image* img = hand->gameObject()->GetComponent<tv::Image>()) img->sprite = mirrored ? kHandLeftSprite : kHandSprite;
  tv::Vec2 pivot = hand->pivot();
  // The tip's place is measured from the left edge of the plain hand, so the mirrored one has it
  // at 1 minus that: 0.3 would become 0.7.
  const float px = mirrored ? 1.f - kHandTipX : kHandTipX;
  if (pivot.x != px) {
    hand->SetPivot({px, pivot.y});
    // Set again after the pivot has changed, so that the fingertip and not the old pivot point
    // lies on the target.
    hand->SetPosition(target->position());
  }
  // Without this the timer of an earlier showing would hide the new hand too soon.
  tv::Timers::Cancel(rt_->_disposeHand);
  rt_->_disposeHand = tv::Timers::After(this, kHandSeconds, [this] {
    if (hand) hand->gameObject()->SetActive(false);
  });
}

// The hand points at the hint counter over the level only: never over the home, level-list or
// settings screens (the level waits behind them and its suggestion timer still runs).
bool HomeScene::ScreenOverLevel() const { return Shown(homePanel) || Shown(chooseLevelPanel) || Shown(settingsPanel); }

void HomeScene::SuggestHint() {
  if (txtHint && !ScreenOverLevel()) ShowHand(txtHint->transform());
}

// Cancels the pending hide as well, so no old timer is left to act on a later showing.
void HomeScene::DisableHand() {
  if (hand) hand->gameObject()->SetActive(false);
  tv::Timers::Cancel(rt_->_disposeHand);
  rt_->_disposeHand = 0;
}

// Read from the sprite that ShowHand last set; there is no separate flag to keep in step.
bool HomeScene::HandMirrored() const {
  tv::Image* img = hand ? hand->gameObject()->GetComponent<tv::Image>() : nullptr;
  return img && img->sprite == kHandLeftSprite;
}

bool HomeScene::HandShown() const { return hand && hand->gameObject()->activeSelf(); }

void HomeScene::SetBG(int index) {
  const BGData& data = DefaultBackgrounds();
  const DataBG* d = data.At(index);
  // An unknown index falls back to the first background. With an empty list nothing changes.
  if (!d) d = data.At(0);
  if (!d) return;
  rt_->bgSprite = d->imgBG;
  auto show = [&](tv::Image* img) {
    if (!img) return;
    img->sprite = d->imgBG;
    // White, so that a fill colour set earlier does not tint the picture.
    img->color = tv::Color::White();
  };
  show(bg.get());
  show(imgBGPreview.get());
  // The menus draw it in place of their own fill; their plain-fill decoration ("Plain") goes.
  for (const tv::Ref<tv::GameObject>& panel : {homePanel, chooseLevelPanel}) {
    if (!panel) continue;
    show(panel->GetComponent<tv::Image>());
    if (tv::Transform* plain = panel->transform()->Find("Plain")) SetShown(plain->gameObject(), false);
  }
}

// ---- Settings ----------------------------------------------------------------------

bool HomeScene::CanShareForHint() {
  // The reward is off unless the configuration turns it on. After that, TimeDelayShareAddHint
  // seconds must have passed since the last one.
  if (!RateBox::BoolConfig(kShareFlag, false)) return false;
  return TimeManager::SecondsSince(DataManager::TimeLastShareAddHint()) >=
         DataManager::TimeDelayShareAddHint;
}

void HomeScene::StopPulse(tv::Button* b, float scale) {
  if (!b) return;
  // Killed before the scale is set: the pulse loops without end and would overwrite the value on
  // its next step.
  tv::Tweens::Kill(b->transform());
  b->transform()->SetLocalScale({scale, scale, scale});
}

void HomeScene::InitSetting() {
  Runtime& r = *rt_;
  r.shareAction = nullptr;
  if (CanShareForHint()) {
    SetShown(addHintShareObj.get(), true);
    StopPulse(shareBtn.get(), 1.f);
    if (shareBtn)
      tv::Tweens::Scale(shareBtn->transform(), 1.1f, kSharePulseSeconds)
          ->SetLoops(-1, tv::LoopType::Yoyo)->SetUpdate(true);
    r.shareAction = [this] { OnClickShare([this] { ShareReward(); }); };
  } else {
    SetShown(addHintShareObj.get(), false);
    StopPulse(shareBtn.get(), 1.f);
    r.shareAction = [this] { OnClickShare(nullptr); };
  }
}

void HomeScene::OnClickShareButton() {
  // The action is still empty if the button is pressed before the settings were ever opened.
  if (!rt_->shareAction) InitSetting();
  // A copy, because the action can reach ShareReward and from there InitSetting, which replaces
  // the stored function while it is still running.
  auto action = rt_->shareAction;
  action();
}

void HomeScene::ShareButtonChooseLevel() {
  tv::Button* b = shareChooseLevelBtn.get();
  if (!b) return;
  if (!CanShareForHint()) {
    SetShown(b->gameObject(), false);
    return;
  }
  SetShown(b->gameObject(), true);
  // This button pulses between 0.9 and 1, below its full size, unlike the one in the settings.
  StopPulse(b, 0.9f);
  tv::Tweens::Scale(b->transform(), 1.f, kSharePulseSeconds)->SetLoops(-1, tv::LoopType::Yoyo)->SetUpdate(true);
  // The list is shown many times. Without removing the old listener, one press would share, and
  // reward, once for each showing.
  if (rt_->shareChooseListener) b->onClick.RemoveListener(rt_->shareChooseListener);
  rt_->shareChooseListener = b->onClick.AddListener([this] { OnClickShare([this] { ShareReward(); }); });
}

void HomeScene::ShareReward() {
  tv::PrefStore::Grant grant;  // one commit for the whole grant
  DataManager::AddHint(1);
  // The hint is already added here; these branches only choose how to announce it: the hook, the
  // reward box, or a plain message when the box cannot be set up.
  if (GameHooks::Get().showRewardReceived) {
    GameHooks::Get().showRewardReceived(1);
  } else if (RewardReceivedBox* received = RewardReceivedBox::Setup()) {
    received->ShowByWatchVideo(1);
  } else if (ConfirmBox* box = ConfirmBox::Setup()) {
    box->AddMessageYes(Localization::Get("s_Noti"),
                       FormatText(Localization::Get("lb_reward_hint"), {NumberText(1)}), nullptr);
  }
  // Must come before InitSetting below, which asks CanShareForHint again and would otherwise offer
  // the same reward a second time.
  DataManager::SetTimeLastShareAddHint(tv::Clock::Now());
  StopPulse(shareBtn.get(), 1.f);
  StopPulse(shareChooseLevelBtn.get(), 1.f);
  SetShown(addHintShareObj.get(), false);
  if (shareChooseLevelBtn) SetShown(shareChooseLevelBtn->gameObject(), false);
  if (Shown(settingsPanel)) InitSetting();
}

// Offline, nothing is shared and the action is dropped, so no reward is given. A null action means
// a share without reward.
void HomeScene::OnClickShare(std::function<void()> action) {
  if (!tv::Device::InternetReachable()) {
    NoConnection();
    return;
  }
  rt_->actionShareDone = std::move(action);
  tv::Device::ShareText(Localization::Get("lb_share_title_1") + "\n" + ShareLink());
  // The text is handed over at once (on the desktop: the clipboard), so the share is done.
  auto done = std::move(rt_->actionShareDone);
  // Taken out of the shared state before it runs, so the action may itself begin another share.
  rt_->actionShareDone = nullptr;
  if (done) done();
}

void HomeScene::ShowToast(const std::string& text) {
  if (!toast) return;
  if (txtToast) txtToast->SetText(text);
  toast->SetActive(true);
  toast->transform()->SetAsLastSibling();
  // A new toast restarts the time; otherwise the earlier timer would hide it early.
  tv::Timers::Cancel(rt_->toastTimer);
  rt_->toastTimer = tv::Timers::After(this, kToastSeconds, [this] { if (toast) toast->SetActive(false); }, true);
}

void HomeScene::SetOnOffSound() {
  // The volume serves as the switch: 0 becomes 1, and any other value becomes 0, so a volume of
  // 0.5 comes back as 1 after two presses.
  MusicManager::SetSoundVolume(MusicManager::SoundVolume() == 0.f ? 1.f : 0.f);
  UpdateUISoundMusic();
}

void HomeScene::SetOnOffMusic() {
  MusicManager::SetMusicVolume(MusicManager::MusicVolume() == 0.f ? 1.f : 0.f);
  if (MusicManager* music = MusicManager::Instance()) {
    // Reads the volume just stored, so the track follows the new setting; it is paused rather than
    // stopped, to be resumed later.
    if (MusicManager::MusicVolume() == 0.f) music->PauseBGMusic();
    else music->ResumeBGMusic();
  }
  UpdateUISoundMusic();
}

void HomeScene::SetOnOffVibration() {
  DataManager::SetOnVibration(!DataManager::OnVibration());
  UpdateUISoundMusic();
}

void HomeScene::UpdateUISoundMusic() {
  auto show = [](const tv::Ref<tv::Image>& img, const std::vector<tv::SpriteName>& sprites, bool on) {
    // Entry 0 is the picture for off and entry 1 for on. A list with fewer than two leaves the
    // image as it is.
    if (img && sprites.size() >= 2) img->sprite = sprites[on ? 1 : 0];
  };
  show(imgSound, sprSound, MusicManager::SoundVolume() != 0.f);
  show(imgMusic, sprMusic, MusicManager::MusicVolume() != 0.f);
  show(imgVibration, sprVibration, DataManager::OnVibration());
}

void HomeScene::VibrateDevice() {
  if (DataManager::OnVibration()) tv::Device::Vibrate();
}

void HomeScene::NoConnection() {
  if (ConfirmBox* box = ConfirmBox::Setup())
    box->AddMessageYes(Localization::Get("s_Noti"), Localization::Get("s_NoConnect"), nullptr);
}

void HomeScene::OpenLink(const char* link) {
  if (!tv::Device::InternetReachable()) {
    NoConnection();
    return;
  }
  OpenStoreOrLink(link);
}

// A market link needs a store app on the device, so without one the player gets a toast instead.
// Other links go straight to the device, and a null or empty one is ignored. The connection is
// checked in OpenLink, not here.
void HomeScene::OpenStoreOrLink(const char* link) {
  if (!link || !*link) return;
  if (tv::Device::UrlScheme(link) == "market" && !tv::Device::HasAppStore()) {
    if (HomeScene* h = Instance()) h->ShowToast(Localization::Get("lb_no_store"));
    return;
  }
  tv::Device::OpenURL(link);
}

void HomeScene::OnClickFeedback() { OpenLink(Config::LinkFeedback); }
void HomeScene::OnClickPolicy() { OpenLink(Config::LinkPolicy); }
void HomeScene::OnClickTerm() { OpenLink(Config::LinkTerm); }

void HomeScene::CheckShowRate(int levelPass) {
  // The levels that ask for a rating come from the configuration, with kDefaultRateLevels used
  // when it names none.
  if (RateBox::IsRateLevel(RateBox::StringConfig(kRateLevels, kDefaultRateLevels), levelPass)) Rate();
}

void HomeScene::Rate() { RateBox::OfferRating(); }

void HomeScene::Share() { tv::Log::Info("Show Share"); }

TOLVARY_COMPONENT(HomeScene, BaseScenes,
    TV_FIELDS(homePanel, chooseLevelPanel, settingsPanel, tfCanvasParent, tfLevelParent, tfPopupParent,
        txtHint, txtHintHome, txtTotalTimePlay, txtLevelName, txtQuestion, hand, BoundTop, BoundBottom,
        BoundLeft, BoundRight, imgSound, sprSound, imgMusic, sprMusic, imgVibration, sprVibration,
        languagePanel, languageText, languageDict, levelBtnPrefab, contentLevelUI, bg, imgBGPreview,
        shareChooseLevelBtn, shareBtn, addHintShareObj, toast, txtToast)
    TV_METHODS(OnClickPlay, OnClickLevels, OnClickChooseLevel, OnClickBackToChooseLevel, OnClickHome,
        OnClickSettings, OnClickCloseSettings, OnClickReset, OnClickHint, OnClickUseHintSkipLevel,
        OnClickTask, OnClickLanguage, OnClickBackground, OnClickShareButton, SetOnOffSound,
        SetOnOffMusic, SetOnOffVibration, OnClickFeedback, OnClickPolicy, OnClickTerm, Rate, Share));
