// The home scene: the level grid and its scrolling, the tiles' looks, the settings toggles,
// the bar's counters, clock and hand, and the back key with no popup open.
#include "engine/audio/Audio.h"
#include "audio/PlaySoundOnClick.h"
#include "HomeFixture.h"

#include "core/Config.h"
#include "core/StringHelper.h"
#include "ui/RtlMirror.h"

namespace {

void SetHighest(int level) { tv::PrefStore::Instance().SetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, level, true); }

}  // namespace

TEST_F(HomeTest, TheGameSceneCreatesLevelsInTheHomeSceneLevelArea) {
  Boot(3);
  ASSERT_NE(gc->currentLevel.get(), nullptr);
  EXPECT_EQ(gc->currentLevel->transform()->parent(), home->tfLevelParent.get());
  EXPECT_EQ(gc->tfLevelParent.get(), home->tfLevelParent.get());
  EXPECT_EQ(gc->stateGame, StateGame::PLAYING);
  // A level starts with every panel hidden; the play-area markers are there for levels.
  EXPECT_FALSE(Active(home->homePanel.get()));
  EXPECT_FALSE(Active(home->chooseLevelPanel.get()));
  EXPECT_FALSE(Active(home->settingsPanel.get()));
  for (const char* name : {"BoundTop", "BoundBottom", "BoundLeft", "BoundRight"})
    EXPECT_NE(tv::GameObject::Find(name, true), nullptr) << name;
  EXPECT_GT(home->BoundTop->position().y, home->BoundBottom->position().y);
  EXPECT_LT(home->BoundLeft->position().x, home->BoundRight->position().x);
  EXPECT_EQ(home->txtLevelName->text, "Level 1");
}

TEST_F(HomeTest, A257LevelRegistryGives258ButtonsTheLastComingSoonMadeWhenTheGridFirstOpens) {
  Boot(257);
  EXPECT_TRUE(Buttons().empty()) << "the grid is made when it is first shown, not at start";
  home->OnClickLevels();
  Step();
  std::vector<LevelButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 258u);
  for (int i = 0; i < 257; ++i) ASSERT_EQ(buttons[i]->ID, i + 1);
  LevelButton* soon = buttons.back();
  EXPECT_EQ(soon->CurrentLook(), LevelButton::Look::ComingSoon);
  EXPECT_FALSE(soon->clickOnLevelBtn->interactable);
  EXPECT_FALSE(soon->activeObj->activeSelf());
  EXPECT_TRUE(soon->commingObj->activeSelf());
  // Loading again replaces the grid rather than adding to it.
  home->LoadLevelUI();
  Step();
  EXPECT_EQ(Buttons().size(), 258u);
}

TEST_F(HomeTest, TheGridScrollsToTheBlockOfTwelveHoldingTheHighestUnlockedLevel) {
  Boot(257);
  struct Case { int highest; float y; };
  for (Case c : {Case{1, 0}, Case{12, 0}, Case{13, 915}, Case{24, 915}, Case{25, 1830}}) {
    home->OnClickHome();
    SetHighest(c.highest);
    home->OnClickLevels();
    Step(3);  // the scroll view must not pull it back
    EXPECT_FLOAT_EQ(home->contentLevelUI->localPosition().y, c.y) << "highest " << c.highest;
    EXPECT_FLOAT_EQ(ChooseLevelScene::ScrollYFor(c.highest), c.y);
  }
}

TEST_F(HomeTest, TilesShowLockedUnlockedAndPassedAndOnlyUnlockedOnesStartTheirLevel) {
  Boot(30);
  SetHighest(3);
  DataManager::SetLevelPassed(1, true);
  home->OnClickLevels();
  Step();
  using L = LevelButton::Look;
  struct Case { int id; L look; };
  for (Case c : {Case{1, L::Passed}, Case{2, L::Unlocked}, Case{3, L::Unlocked}, Case{4, L::Locked}, Case{30, L::Locked}}) {
    LevelButton* b = ButtonFor(c.id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->CurrentLook(), c.look) << "level " << c.id;
    EXPECT_TRUE(b->toggle[0]->activeSelf());
    EXPECT_EQ(b->toggle[1]->activeSelf(), c.look == L::Unlocked) << "level " << c.id;
    EXPECT_EQ(b->toggle[2]->activeSelf(), c.look == L::Passed) << "level " << c.id;
    EXPECT_EQ(b->imgState->gameObject()->activeSelf(), c.look != L::Locked) << "level " << c.id;
  }
  EXPECT_EQ(ButtonFor(3)->txtName->text, "Level 3");

  Tap(ButtonFor(4)->transform());  // locked: nothing
  EXPECT_TRUE(Active(home->chooseLevelPanel.get()));
  EXPECT_EQ(DataManager::CurrentLevel(), 1);

  Tap(ButtonFor(3)->transform());
  EXPECT_EQ(DataManager::CurrentLevel(), 3);
  EXPECT_FALSE(Active(home->chooseLevelPanel.get()));
  Step();
  EXPECT_EQ(gc->currentLevel->ID, 3);
  EXPECT_EQ(home->txtLevelName->text, "Level 3");

  // Passing level 3 shows on the tile the next time the grid opens.
  DataManager::SetLevelPassed(3, true);
  home->OnClickBackToChooseLevel();
  EXPECT_EQ(ButtonFor(3)->CurrentLook(), L::Passed);
}

TEST_F(HomeTest, SettingsTogglesWriteTheSettingsAndShowThem) {
  Boot(3);
  home->OnClickSettings();
  Step();
  auto soundOn = [] { return MusicManager::SoundVolume() != 0.f; };
  auto musicOn = [] { return MusicManager::MusicVolume() != 0.f; };
  auto vibrationOn = [] { return DataManager::OnVibration(); };
  struct Row { const char* name; void (HomeScene::*flip)(); std::function<bool()> on; tv::Ref<tv::Image> HomeScene::*img; };
  const Row rows[] = {Row{"sound", &HomeScene::SetOnOffSound, soundOn, &HomeScene::imgSound},
                      Row{"music", &HomeScene::SetOnOffMusic, musicOn, &HomeScene::imgMusic},
                      Row{"vibration", &HomeScene::SetOnOffVibration, vibrationOn, &HomeScene::imgVibration}};
  HomeScene* scene = home;
  for (const Row& r : rows) {
    ASSERT_TRUE(r.on()) << r.name << " starts on";
    EXPECT_EQ((scene->*r.img)->sprite, "switch_on") << r.name;
    (scene->*r.flip)();
    EXPECT_FALSE(r.on()) << r.name;
    EXPECT_EQ((scene->*r.img)->sprite, "switch_off") << r.name;
    (scene->*r.flip)();
    EXPECT_TRUE(r.on()) << r.name;
    EXPECT_EQ((scene->*r.img)->sprite, "switch_on") << r.name;
  }
  // Every button clicks, and the screen's buttons count their presses for the play report.
  const int settingsPresses = tv::PrefStore::Instance().GetInt(StringHelper::LocalSave::ActionClickKey(14), 0);
  PlaySoundOnClick* click = Find("HomePanel/Settings")->gameObject()->GetComponent<PlaySoundOnClick>();
  ASSERT_NE(click, nullptr);
  click->PlaySound();
  EXPECT_EQ(tv::PrefStore::Instance().GetInt(StringHelper::LocalSave::ActionClickKey(14), 0), settingsPresses + 1);
  // Through the real row: a tap on the sound row turns the sound off in the store.
  Tap(Find("SettingsPanel/Card/Face/Sound"));
  EXPECT_EQ(tv::PrefStore::Instance().GetFloat(StringHelper::SOUND_KEY, 1), 0.f);
  // Vibration off: the device is not asked to vibrate.
  home->SetOnOffVibration();
  const int before = tv::Device::VibrationCount();
  GameHooks::Get().vibrateDevice();
  EXPECT_EQ(tv::Device::VibrationCount(), before);
  home->SetOnOffVibration();
  GameHooks::Get().vibrateDevice();
  EXPECT_EQ(tv::Device::VibrationCount(), before + 1);
}

// A session that started with the music off: switching it on plays it (it had never started).
TEST_F(HomeTest, MusicSwitchedOnInASessionStartedWithoutItPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);     // no sound card needed
  tv::Audio::SetBackgroundGeneration(false);  // the music is ready at once
  ASSERT_TRUE(tv::Audio::Init());
  tv::PrefStore::Instance().SetFloat(StringHelper::MUSIC_KEY, 0.f, true);
  Boot(3);
  MusicManager* music = MusicManager::Instance();
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->IsMusicPlaying());
  home->SetOnOffMusic();
  EXPECT_TRUE(music->IsMusicPlaying());
  home->SetOnOffMusic();
  EXPECT_FALSE(music->IsMusicPlaying());
  tv::Audio::StopAll();
  tv::Audio::Shutdown();
}

TEST_F(HomeTest, HintCountersFollowHintChangesAndTheButtonSpendsOnlyDuringALevel) {
  Boot(3);
  EXPECT_EQ(home->txtHint->text, "2");
  EXPECT_EQ(home->txtHintHome->text, "2");
  DataManager::AddHint(3);
  EXPECT_EQ(home->txtHint->text, "5");
  EXPECT_EQ(home->txtHintHome->text, "5");

  home->OnClickHint();  // playing: one hint spent on the level's hint
  EXPECT_EQ(DataManager::Hint(), 4);
  EXPECT_EQ(home->txtHint->text, "4");
  EXPECT_EQ(moreHintPanels, 0);

  home->OnClickHome();  // not playing: the offer for more hints instead
  home->OnClickHint();
  EXPECT_EQ(DataManager::Hint(), 4);
  EXPECT_EQ(moreHintPanels, 1);

  home->OnClickPlay();
  Step();
  DataManager::AddHint(-4);
  home->OnClickHint();  // no hints left
  EXPECT_EQ(moreHintPanels, 2);
  EXPECT_EQ(home->txtHint->text, "0");

  Localization::SetLanguage("Persian");
  DataManager::AddHint(12);
  EXPECT_EQ(home->txtHint->text, "۱۲");
}

TEST_F(HomeTest, TheClockShowsMinutesAndSecondsAndWrapsAfterAnHour) {
  Boot(3);
  struct Case { int seconds; const char* text; };
  for (Case c : {Case{0, "00:00"}, Case{1, "00:01"}, Case{65, "01:05"}, Case{3599, "59:59"}, Case{3600, "00:00"},
                 Case{3725, "02:05"}}) {
    GameHooks::Get().setTimePlayUI(c.seconds);
    EXPECT_EQ(home->txtTotalTimePlay->text, c.text) << c.seconds;
  }
  // The controller's play clock drives it: two seconds into a level it still reads 00:01.
  gc->ResetLevel();
  Step(2);
  StepSeconds(2.f);
  EXPECT_EQ(home->txtTotalTimePlay->text, "00:01");
}

TEST_F(HomeTest, TheHandPointsAtTheHintCounterForTwoSeconds) {
  Boot(3);
  GameHooks::Get().suggestHint();
  ASSERT_TRUE(home->HandShown());
  tv::Vec3 hand = home->hand->position(), target = home->txtHint->transform()->position();
  EXPECT_NEAR(hand.x, target.x, 1e-4f);
  EXPECT_NEAR(hand.y, target.y, 1e-4f);
  // The counter is near the right edge: the hand is mirrored to stay on the screen.
  EXPECT_TRUE(home->HandMirrored());
  StepSeconds(1.5f);
  EXPECT_TRUE(home->HandShown());
  // A new request restarts the two seconds.
  GameHooks::Get().showHand(home->BoundTop.get());
  StepSeconds(1.5f);
  EXPECT_TRUE(home->HandShown());
  StepSeconds(0.6f);
  EXPECT_FALSE(home->HandShown());

  GameHooks::Get().suggestHint();
  GameHooks::Get().disableHand();
  EXPECT_FALSE(home->HandShown());
  // Leaving the level for the menus takes the hand away with it.
  GameHooks::Get().suggestHint();
  home->OnClickBackToChooseLevel();
  EXPECT_FALSE(home->HandShown());
  // Over the level list (or home, or the settings) the suggestion does not come at all.
  GameHooks::Get().suggestHint();
  EXPECT_FALSE(home->HandShown());
  home->OnClickHome();
  home->OnClickSettings();
  GameHooks::Get().suggestHint();
  EXPECT_FALSE(home->HandShown());
}

TEST_F(HomeTest, BackKeyWithoutPopupsQuitsFromMenusClosesSettingsAndLeavesALevelForTheGrid) {
  Boot(3);
  // In a level: the grid.
  Back();
  EXPECT_TRUE(Active(home->chooseLevelPanel.get()));
  EXPECT_EQ(QuitBox::instance.get(), nullptr);

  // On the grid: the quit question; the next back closes it.
  Back();
  ASSERT_NE(QuitBox::instance.get(), nullptr);
  EXPECT_TRUE(Active(QuitBox::instance.get()));
  Back();
  EXPECT_EQ(BaseScenes::Count(), 0);
  StepSeconds(QuitBox::kCloseSeconds);
  EXPECT_FALSE(Active(QuitBox::instance.get()));

  // Settings open over the home panel: back closes the settings only.
  home->OnClickHome();
  home->OnClickSettings();
  Back();
  EXPECT_FALSE(Active(home->settingsPanel.get()));
  EXPECT_TRUE(Active(home->homePanel.get()));
  EXPECT_FALSE(Active(QuitBox::instance.get()));

  // On the home panel: the quit question.
  Back();
  EXPECT_TRUE(Active(QuitBox::instance.get()));
}

TEST_F(HomeTest, RatingOfferFollowsTheLevelList) {
  Boot(3);
  struct Case { int level; const char* list; bool offered; };
  for (Case c : {Case{8, nullptr, false}, Case{7, nullptr, true}, Case{15, "3.15", true}, Case{15, "3.x.15", false}}) {
    if (RateBox::instance) RateBox::instance->gameObject()->SetActive(false);
    std::string list = c.list ? c.list : "";
    GameHooks::Get().rateStringConfig = [list](const std::string& key, const std::string& def) { return list.empty() ? def : list; };
    GameHooks::Get().checkShowRate(c.level);
    EXPECT_EQ(Active(RateBox::instance.get()), c.offered) << c.level << " " << list;
  }
  RateBox::instance->gameObject()->SetActive(false);
  DataManager::SetIsRated_5_Star(true);
  GameHooks::Get().checkShowRate(7);
  EXPECT_FALSE(Active(RateBox::instance.get()));
}

TEST_F(HomeTest, SharingNeedsANetworkAndARewardedShareGrantsOneHintADay) {
  Boot(3);
  tv::Device::SetInternetReachableOverride(false);
  home->OnClickShare(nullptr);
  ASSERT_NE(ConfirmBox::instance.get(), nullptr);
  EXPECT_TRUE(Active(ConfirmBox::instance.get()));
  EXPECT_TRUE(tv::Device::SharedTexts().empty());
  ConfirmBox::instance->gameObject()->SetActive(false);
  BaseScenes::ClearBackStack();

  tv::Device::SetInternetReachableOverride(true);
  GameHooks::Get().rateBoolConfig = [](const std::string& key, bool def) { return key == HomeScene::kShareFlag ? true : def; };
  home->OnClickSettings();
  Step();
  EXPECT_TRUE(home->addHintShareObj->activeSelf());
  home->OnClickShareButton();
  ASSERT_EQ(tv::Device::SharedTexts().size(), 1u);
  EXPECT_NE(tv::Device::SharedTexts()[0].find("com.kestrin.tolvary"), std::string::npos);
  EXPECT_EQ(DataManager::Hint(), 3);
  EXPECT_FALSE(home->addHintShareObj->activeSelf());

  // The same day: a plain share.
  home->OnClickSettings();
  home->OnClickShareButton();
  EXPECT_EQ(tv::Device::SharedTexts().size(), 2u);
  EXPECT_EQ(DataManager::Hint(), 3);
  home->OnClickBackToChooseLevel();
  EXPECT_FALSE(home->shareChooseLevelBtn->gameObject()->activeSelf());
  // A day later the level-select share button offers the hint again.
  tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 2, 9, 31, 0));
  home->OnClickBackToChooseLevel();
  EXPECT_TRUE(home->shareChooseLevelBtn->gameObject()->activeSelf());
}

// Feedback and rating go to the store page; where there is no app store (a desktop) the
// game says so instead of doing nothing.
TEST_F(HomeTest, FeedbackAndRatingOpenTheStorePageOrSayThereIsNoStore) {
  Boot(3);
  tv::Device::SetInternetReachableOverride(true);
  std::vector<std::string> opened;
  tv::Device::SetURLOpener([&](const std::string& url) { opened.push_back(url); return true; });
  home->OnClickFeedback();
  EXPECT_EQ(opened, std::vector<std::string>{Config::LinkFeedback});
  EXPECT_FALSE(home->toast->activeSelf());

  tv::Device::SetURLOpener(nullptr);
  home->OnClickFeedback();
  EXPECT_TRUE(home->toast->activeSelf());
  EXPECT_EQ(home->txtToast->text, Localization::Get("lb_no_store"));
  // Rating five stars opens the same store page (through OpenStoreOrLink): the same note.
  home->toast->SetActive(false);
  HomeScene::OpenStoreOrLink(Config::OPEN_LINK_RATE);
  EXPECT_TRUE(home->toast->activeSelf());
  EXPECT_EQ(opened.size(), 1u);
}

TEST(RtlMirrorTest, ARowReadsFromTheRightInPersianAndComesBackInEnglish) {
  Localization::SetLanguage("English");
  tv::GameObject* row = tv::GameObject::Create("Row");
  row->transform()->SetIsRect(true);
  row->transform()->SetSize({800, 100});
  tv::GameObject* icon = tv::GameObject::Create("Icon");
  icon->transform()->SetIsRect(true);
  icon->transform()->SetParent(row->transform(), false);
  icon->transform()->SetAnchors({0, 0.5f}, {0, 0.5f});  // pinned to the left edge
  icon->transform()->SetPivot({0, 0.5f});
  icon->transform()->SetAnchoredPosition({20, 5});
  auto* mirror = row->AddComponent<RtlMirror>();
  tv::World::Get().Advance(1);
  const float englishX = icon->transform()->position().x;
  EXPECT_FALSE(mirror->Mirrored());

  Localization::SetLanguage("Persian");  // the row hears of it
  EXPECT_TRUE(mirror->Mirrored());
  EXPECT_NEAR(icon->transform()->position().x, -englishX, 1e-3f) << "the same distance from the right edge";
  EXPECT_EQ(icon->transform()->anchorMin().x, 1.f);
  EXPECT_EQ(icon->transform()->pivot().x, 1.f);

  Localization::SetLanguage("English");
  EXPECT_NEAR(icon->transform()->position().x, englishX, 1e-3f);
  tv::Destroy(row);
  tv::World::Get().Advance(1);
}
