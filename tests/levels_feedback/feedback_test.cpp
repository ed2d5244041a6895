// Sound settings, answer bursts, touch sparks, the manager singletons and the media volume.
// Sound runs on the dummy driver in real time: nothing here waits for a sound to end; the
// sounds checked are long enough to still be playing when the check runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "audio/MediaVolume.h"
#include "audio/MusicManager.h"
#include "audio/PlayMusic.h"
#include "audio/PlayOnAwake.h"
#include "audio/PlaySoundOnClick.h"
#include "core/DataManager.h"
#include "core/GameHooks.h"
#include "core/Managers.h"
#include "core/Startup.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "levels/framework/FeedbackHooks.h"
#include "levels/framework/TouchEffect.h"
#include "levels/framework/WrongRightEffect.h"
#include "tests/core/TempDir.h"

using tv::Vec2;
using tv::Vec3;
using Source = MusicManager::SourceAudio;

// A manager of the tests' own, counting its Init calls.
class FeedbackTestManager : public Manager<FeedbackTestManager> {
 public:
  // Counts calls rather than noting that one happened, so a manager initialised twice is caught
  // too.
  int inits = 0;
  void Init() override { ++inits; }
};

namespace {

// Much of what these tests touch is static: mixer, device, hooks, manager instances. Reset
// therefore runs both before and after each test, and the store is opened on a directory of the
// test's own.
class FeedbackTest : public ::testing::Test {
 protected:
  // The last argument of setenv is 0, so a driver already chosen in the environment wins over the
  // dummy one. It has to be set before SetUp calls Audio::Init, which is when the driver is
  // opened.
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tv::Audio::SetBackgroundGeneration(false);  // the music plays at once
    tv::Log::SetConsole(false);
  }
  // The hooks are installed after Reset, so nothing that Reset clears can take them out again. A
  // failed ASSERT here makes gtest skip the test body.
  void SetUp() override {
    ASSERT_TRUE(store.Open(dir.path()));
    ASSERT_TRUE(tv::Audio::Init()) << "the dummy audio driver should open";
    tv::Input::Install();
    Reset();
    InstallFeedbackHooks();
    // The sink captures this, so it must be removed before the fixture dies. Markup is stripped so
    // that tests can compare whole lines.
    logSink = tv::Log::AddSink([this](const std::string& line) { logLines.push_back(tv::Log::StripMarkup(line)); });
  }
  // The sink goes first, so lines logged during Reset no longer reach logLines. The store closes
  // last, after the objects that may use it have been cleared.
  void TearDown() override {
    tv::Log::RemoveSink(logSink);
    Reset();
    store.Close();
  }
  // The world is cleared first, so the manager objects are gone before the static state of their
  // classes is reset.
  void Reset() {
    tv::World::Get().Clear();
    tv::Audio::StopAll();
    tv::Mixer::Reset();
    tv::Device::ResetForTests();
    tv::Camera::Reset();
    ResetGameForTests();
    MusicManager::ResetForTests();
    WrongRightEffect::ResetForTests();
    TouchEffect::ResetForTests();
    FeedbackTestManager::ResetForTests();
  }
  static void Step(int n = 1) { tv::World::Get().Advance(n); }
  // Puts the finger down at a screen point and lets the frame see it.
  static void PressAt(Vec2 screen, int finger = 0) {
    // The finger stays down after this returns. A test that presses again must first call
    // ReleaseAll and run a frame, or the next press is no new landing.
    tv::InputInjector::PointerDown(finger, screen);
    Step();
  }
  static int Playing() { return tv::Audio::PlayingChannels(); }
  static float MixerDb(const char* parameter) {
    // 99 lies outside the -80 to 0 range the tests expect, so a parameter that GetFloat leaves
    // unfilled fails the comparison instead of passing as 0 dB.
    float dB = 99;
    tv::Mixer::GetFloat(parameter, dB);
    return dB;
  }
  static tv::Transform* Marker(const char* name, Vec3 world) {
    tv::GameObject* g = tv::GameObject::Create(name);
    g->transform()->SetPosition(world);
    return g->transform();
  }

  TempDir dir;
  // A reference to the process-wide store, the same one the code under test writes to, so the
  // tests can read settings back without going through the managers.
  tv::PrefStore& store = tv::PrefStore::Instance();
  int logSink = 0;
  std::vector<std::string> logLines;
};

// ---- Settings and playing ----

TEST_F(FeedbackTest, VolumesDefaultStoreAndReachTheMixer) {
  // The units differ: the master volume is in decibels, where 0 is full, while music and sound are
  // linear levels from 0 to 1.
  EXPECT_FLOAT_EQ(MusicManager::MasterVolume(), 0.f);
  EXPECT_FLOAT_EQ(MusicManager::MusicVolume(), 1.f);
  EXPECT_FLOAT_EQ(MusicManager::SoundVolume(), 1.f);

  // Stored settings are in force as soon as the manager exists.
  store.SetFloat(StringHelper::MUSIC_KEY, 0.f);
  // Called for its side effect. The 0 was written straight to the store, past SetMusicVolume, so
  // it is creating the manager that brings it to the mixer as -80 dB.
  MusicManager::Instance();
  EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -80.f);
  EXPECT_FLOAT_EQ(MixerDb("SoundVolume"), 0.f);
  EXPECT_FLOAT_EQ(MixerDb("MasterVolume"), 0.f);

  struct Case { float level, dB; };
  // The mixer gets 20 * log10(level): 0.5 gives -6.0206 dB. Zero has no logarithm and becomes the
  // -80 floor. Levels are clamped first, so 3 counts as 1 (0 dB) and -1 as 0 (-80 dB).
  for (Case c : {Case{0, -80}, Case{1, 0}, Case{0.5f, -6.0206f}, Case{3, 0}, Case{-1, -80}}) {
    SCOPED_TRACE(c.level);
    MusicManager::SetSoundVolume(c.level);
    EXPECT_NEAR(MixerDb("SoundVolume"), c.dB, 1e-3);
    // The stored value is the clamped one. The fallback of -5 is outside 0 to 1, so a key that was
    // never written cannot pass.
    EXPECT_FLOAT_EQ(store.GetFloat(StringHelper::SOUND_KEY, -5), std::clamp(c.level, 0.f, 1.f));
  }
  // The master volume is clamped in decibels, so -200 stops at the same -80 floor.
  MusicManager::SetMasterVolume(-200);
  EXPECT_FLOAT_EQ(MusicManager::MasterVolume(), -80.f);
  EXPECT_FLOAT_EQ(MixerDb("MasterVolume"), -80.f);
}

TEST_F(FeedbackTest, BackgroundMusicFollowsTheMusicSetting) {
  MusicManager* m = MusicManager::Instance();
  MusicManager::SetMusicVolume(0);
  m->PlayBGMusic();
  // With the setting at 0 the call starts nothing, which is why PlayBGMusic has to be called again
  // once the setting is back at 1.
  EXPECT_FALSE(m->IsMusicPlaying());

  MusicManager::SetMusicVolume(1);
  m->PlayBGMusic();
  EXPECT_TRUE(m->IsMusicPlaying());
  // This compares clip pointers, so it also relies on Load handing back the same clip for the same
  // name.
  EXPECT_EQ(m->musicSource().clip(), tv::AudioClip::Load("music"));

  // The settings toggle: off pauses, on resumes the same music.
  MusicManager::SetMusicVolume(0);
  m->PauseBGMusic();
  EXPECT_FALSE(m->IsMusicPlaying());
  MusicManager::SetMusicVolume(1);
  m->ResumeBGMusic();
  EXPECT_TRUE(m->IsMusicPlaying());
}

TEST_F(FeedbackTest, EffectSoundsAreSilentWhileSoundIsOff) {
  MusicManager* m = MusicManager::Instance();
  const tv::AudioClipPtr win = tv::AudioClip::Load("win");
  struct Case {
    const char* what;
    std::function<void()> play;
  };
  // Five routes to a sound effect: two on the Effect source, the win hook, the Coin source and the
  // random pick. Each must respect the setting, whichever way the sound is asked for.
  const std::vector<Case> cases = {
      {"PlayOneShot Effect", [&] { m->PlayOneShot(win, Source::Effect); }},
      {"PlaySingle Effect", [&] { m->PlaySingle(win, Source::Effect); }},
      {"PlayWinSound hook", [] { GameHooks::Get().playWinSound(); }},
      {"Coin", [&] { m->PlaySingle(win, Source::Coin); }},
      {"RandomizeSfx", [&] { m->RandomizeSfx({win, win}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (float setting : {0.f, 1.f}) {
      // Sounds from the previous pass may still be playing, so they are stopped before the count
      // is taken.
      tv::Audio::StopAll();
      MusicManager::SetSoundVolume(setting);
      c.play();
      EXPECT_EQ(Playing() > 0, setting > 0) << "sound setting " << setting;
    }
  }
  // Music is not a sound effect.
  tv::Audio::StopAll();
  MusicManager::SetSoundVolume(0);
  m->PlayBGMusic();
  EXPECT_TRUE(m->IsMusicPlaying());
  // Nothing at all for a missing clip.
  MusicManager::SetSoundVolume(1);
  // Sound is switched on here, so the silence below comes from the null clip, the unknown name and
  // the empty list, not from the setting.
  tv::Audio::StopAll();
  m->PlayOneShot(tv::AudioClipPtr(), Source::Effect);
  m->PlaySingle("no_such_sound", Source::Effect);
  m->RandomizeSfx({});
  EXPECT_EQ(Playing(), 0);
}

TEST_F(FeedbackTest, PlayMusicStartsAfterTheDelayAndNeverRestartsTheSameClip) {
  MusicManager* m = MusicManager::Instance();
  const tv::AudioClipPtr music = tv::AudioClip::Load("music");
  m->PlayMusic(music);
  // Three frames short of the delay the music must still be silent; the five frames after it end
  // two past the delay. Changing delayTime moves both checks along.
  Step(static_cast<int>(m->delayTime * 60) - 3);
  EXPECT_FALSE(m->IsMusicPlaying());
  Step(5);
  ASSERT_TRUE(m->IsMusicPlaying());

  // The same clip again: no stop, no new wait.
  m->PlayMusic(music);
  EXPECT_TRUE(m->IsMusicPlaying());
  EXPECT_FALSE(m->HasPendingMusic());

  // Two switches within the delay: only the last one starts.
  m->PlayMusic(tv::AudioClip::Load("win"));
  m->PlayMusic(tv::AudioClip::Load("coin"));
  // A switch silences the old music at once instead of letting it play through the delay.
  EXPECT_FALSE(m->IsMusicPlaying());
  // These 40 frames must outlast delayTime. A default delay of 40 frames or more would need a
  // larger number here.
  Step(40);
  EXPECT_TRUE(m->IsMusicPlaying());
  EXPECT_EQ(m->musicSource().clip(), tv::AudioClip::Load("coin"));
  EXPECT_EQ(m->currentMusic(), tv::AudioClip::Load("coin"));
}

TEST_F(FeedbackTest, PlayMusicComponentAndPlayOnAwake) {
  tv::GameObject* level = tv::GameObject::Create("Level");
  level->AddComponent<PlayMusic>()->musicClip = "music";
  // The component goes through the same delayed start as PlayMusic, so the frames have to cover
  // the delay.
  Step(40);
  EXPECT_TRUE(MusicManager::Instance()->IsMusicPlaying());

  tv::Audio::StopAll();
  tv::GameObject* popup = tv::GameObject::Create("Popup");
  // Switched off before the component is added, so that adding it makes no sound and the clip name
  // is in place before the first showing.
  popup->SetActive(false);
  popup->AddComponent<PlayOnAwake>()->audioClip = "win";
  EXPECT_EQ(Playing(), 0);
  // Two rounds, because the sound belongs to each activation and not just to the first time the
  // object wakes.
  for (int shown = 0; shown < 2; ++shown) {
    popup->SetActive(true);
    EXPECT_EQ(Playing(), 1) << "each showing plays once";
    popup->SetActive(false);
    tv::Audio::StopAll();
  }
}

TEST_F(FeedbackTest, ClickSoundOnButtonsAndTogglesAndTheClickCounter) {
  tv::GameObject* go = tv::GameObject::Create("BtRate");
  auto* click = go->AddComponent<PlaySoundOnClick>();
  click->sound = "win";
  // The kind becomes part of the stored key: 2 is counted under actionClick_2.
  click->actionClick = 2;
  auto* button = go->AddComponent<tv::Button>();
  Step();  // the button is found before the first frame, whatever the order
  button->Press();
  EXPECT_EQ(Playing(), 1);
  button->Press();
  EXPECT_EQ(store.GetInt("actionClick_2", 0), 2);
  // A click also logs the name of the button's object as a line of its own.
  EXPECT_NE(std::find(logLines.begin(), logLines.end(), "BtRate"), logLines.end());

  // A popup that rebinds the button's handlers (as the boxes do on every showing) keeps the
  // click and the count; its own handler runs once.
  int handled = 0;
  // Both ways of emptying the handlers are tried. The click sound has to survive each, while the
  // handler added in between must be gone, or handled would reach 2.
  button->onClick.Clear();
  button->onClick.AddListener(std::function<void()>([&] { ++handled; }));
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::function<void()>([&] { ++handled; }));
  tv::Audio::StopAll();
  button->Press();
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(store.GetInt("actionClick_2", 0), 3);

  // Kind 0 is never counted; the analytics part may take the counting over.
  std::vector<int> reported;
  // The hook captures a local by reference. It is set back to nullptr further down, before the
  // last press and before reported goes out of scope.
  GameHooks::Get().logActionClick = [&](int a) { reported.push_back(a); };
  click->PlaySound();
  click->actionClick = 0;
  click->PlaySound();
  // Of the two PlaySound calls only kind 2 is reported. While the hook is set the store is left
  // alone: actionClick_2 is still 3 at the end of the test.
  EXPECT_EQ(reported, std::vector<int>{2});
  EXPECT_FALSE(store.HasKey("actionClick_0"));

  // Toggles sound on every change unless switched off by the template value.
  for (bool enabled : {true, false}) {
    tv::Audio::StopAll();
    tv::GameObject* t = tv::GameObject::Create("Toggle");
    t->AddComponent<tv::Toggle>();
    // Between BeginConstruction and Wake the component does not wake, so sound and
    // isEnableSoundToggle hold their values by the time it does, as they would when built from a
    // template.
    tv::World::Get().BeginConstruction();
    auto* s = t->AddComponent<PlaySoundOnClick>();
    s->sound = "win";
    s->isEnableSoundToggle = enabled;
    tv::World::Get().EndConstruction();
    tv::World::Get().Wake(t);
    t->GetComponent<tv::Toggle>()->SetIsOn(true);
    Step();
    // With the template value off, the toggle changes silently even though the sound setting is
    // on.
    EXPECT_EQ(Playing() > 0, enabled);
  }

  // A copy of a live button sounds once per click, not twice.
  tv::Audio::StopAll();
  tv::GameObject* copy = tv::Instantiate(go);
  Step();
  // A kind of its own separates the copy's count from the original's: one press must give
  // actionClick_5 a 1 and leave actionClick_2 at 3.
  copy->GetComponent<PlaySoundOnClick>()->actionClick = 5;
  // Without the hook, counting goes back to the store, which the checks below read.
  GameHooks::Get().logActionClick = nullptr;
  copy->GetComponent<tv::Button>()->Press();
  // Two channels here would mean the copy had kept a click handler from the original beside its
  // own.
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(store.GetInt("actionClick_5", 0), 1);
  EXPECT_EQ(store.GetInt("actionClick_2", 0), 3);
}

// ---- Vibration ----

TEST_F(FeedbackTest, VibratesOnlyWhenTheSettingIsOn) {
  for (bool on : {true, false}) {
    // The count starts from 0 in each pass, so the second pass checks for no vibration and not for
    // one left over from the first.
    tv::Device::ResetForTests();
    DataManager::SetOnVibration(on);
    GameHooks::Get().vibrateDevice();
    EXPECT_EQ(tv::Device::VibrationCount(), on ? 1 : 0) << "vibration " << on;
  }
}

// ---- Answer bursts and touch sparks ----

TEST_F(FeedbackTest, WrongAnswerBurstsAtTheFingerWithTheWrongSound) {
  const Vec2 finger{270, 1440};
  const Vec3 world = tv::Camera::ScreenToWorldPoint(finger);
  for (float sound : {1.f, 0.f}) {
    SCOPED_TRACE(sound);
    MusicManager::SetSoundVolume(sound);
    tv::Audio::StopAll();
    PressAt(finger);
    GameHooks::Get().wrongEffect();
    WrongRightEffect* e = WrongRightEffect::Instance();
    ASSERT_TRUE(e->wrongEffect);
    // The burst appears in both passes; the sound setting decides the sound and nothing else.
    ASSERT_EQ(e->wrongEffect->aliveCount(), e->wrongEffect->burstCount);
    EXPECT_NEAR(e->wrongEffect->particles()[0].position.x, world.x, 1e-4);
    EXPECT_NEAR(e->wrongEffect->particles()[0].position.y, world.y, 1e-4);
    EXPECT_EQ(e->rightEffect->aliveCount(), 0);
    EXPECT_EQ(Playing(), sound > 0 ? 1 : 0);
    tv::InputInjector::ReleaseAll();
    // 90 frames are a second and a half. The burst has to be gone before the next pass, whose
    // particle count would otherwise include the old ones.
    Step(90);  // the burst dies out
    EXPECT_EQ(e->wrongEffect->aliveCount(), 0);
  }
}

TEST_F(FeedbackTest, RightAnswerBurstsAtTheFingerOnlyInsideThePlayArea) {
  struct Case {
    const char* where;
    bool markers;
    Vec2 finger;
    bool atFinger;
  };
  // At 192 pixels to the world unit around (540, 960), y 1800 is 840 / 192 = 4.375, above the top
  // marker at 4, and x 20 is -520 / 192 = -2.71, left of the marker at -2.6. With no markers there
  // are no bounds, so the same high touch counts as inside.
  const Case cases[] = {
      {"inside", true, {540, 900}, true},
      {"on the top bar", true, {540, 1800}, false},
      {"left of the area", true, {20, 900}, false},
      {"no markers", false, {540, 1800}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    tv::World::Get().Clear();
    PlayAreaMarkers area;
    if (c.markers)
      area = {Marker("BoundLeft", {-2.6f, 0, 0}), Marker("BoundRight", {2.6f, 0, 0}), Marker("BoundTop", {0, 4, 0}),
              Marker("BoundBottom", {0, -4.5f, 0})};
    // Captured by value, because the hook outlives this pass of the loop while area does not.
    GameHooks::Get().playArea = [area] { return area; };
    PressAt(c.finger);
    GameHooks::Get().rightEffect();
    WrongRightEffect* e = WrongRightEffect::Instance();
    // A touch outside the play area does not drop the burst; it moves to the world's origin.
    const Vec3 expected = c.atFinger ? tv::Camera::ScreenToWorldPoint(c.finger) : Vec3{0, 0, 0};
    EXPECT_NEAR(e->lastEffectPosition().x, expected.x, 1e-4);
    EXPECT_NEAR(e->lastEffectPosition().y, expected.y, 1e-4);
    ASSERT_EQ(e->rightEffect->aliveCount(), e->rightEffect->burstCount);
    EXPECT_NEAR(e->rightEffect->particles()[0].position.y, expected.y, 1e-4);
    tv::InputInjector::ReleaseAll();
    Step(2);
  }
}

TEST_F(FeedbackTest, TouchSparksForEveryLandingFingerButNotWhilePaused) {
  TouchEffect* t = TouchEffect::Instance();
  tv::ParticleBurst* spark = t->touchEffect.get();
  ASSERT_TRUE(spark);
  // The checks use multiples of one burst, so the test holds for whatever burst size the effect is
  // given.
  const int n = spark->burstCount;

  tv::InputInjector::PointerDown(0, {200, 300});
  tv::InputInjector::PointerDown(1, {800, 1500});
  Step();
  EXPECT_EQ(spark->aliveCount(), 2 * n) << "two fingers in one frame, two sparks";
  Step();
  EXPECT_EQ(spark->aliveCount(), 2 * n) << "held fingers spark no more";
  tv::InputInjector::PointerDown(2, {540, 960});
  Step();
  EXPECT_EQ(spark->aliveCount(), 3 * n) << "a finger landing later sparks too";
  EXPECT_NEAR(t->lastEffectPosition().x, 0, 1e-4);
  tv::InputInjector::ReleaseAll();
  Step(60);
  // The old sparks must be gone, or the zero counts expected below could not show that a touch
  // made none.
  ASSERT_EQ(spark->aliveCount(), 0);

  // A time scale of 0 is the pause: the finger lands and is seen by a frame, yet no spark starts.
  tv::Time::timeScale = 0;
  PressAt({540, 960});
  EXPECT_EQ(spark->aliveCount(), 0);
  tv::Time::timeScale = 1;
  tv::InputInjector::ReleaseAll();
  // This frame lets the release register, so that the next press counts as a finger landing anew.
  Step();

  // Switching the effect off is separate from pausing: time runs here and the touch still leaves
  // no spark.
  t->SetActive(false);
  PressAt({540, 960});
  EXPECT_EQ(spark->aliveCount(), 0);
  tv::InputInjector::ReleaseAll();
  Step();
  t->SetActive(true);
  PressAt({540, 960});
  EXPECT_EQ(spark->aliveCount(), n);
}

// ---- Managers ----

TEST_F(FeedbackTest, ManagerInstanceMakesOneAndKeepsIt) {
  FeedbackTestManager* a = FeedbackTestManager::Instance();
  ASSERT_TRUE(a);
  EXPECT_EQ(FeedbackTestManager::Instance(), a);
  EXPECT_EQ(tv::GameObject::FindObjectsOfType<FeedbackTestManager>(true).size(), 1u);
  // A manager made on demand names its object after its class.
  EXPECT_EQ(a->gameObject()->name(), "FeedbackTestManager");

  // A second one removes itself, with the error line.
  tv::GameObject* dup = tv::GameObject::Create("Dup");
  dup->AddComponent<FeedbackTestManager>();
  // The second manager is added without complaint; it takes a frame before it is gone from the
  // world.
  Step();
  EXPECT_EQ(tv::GameObject::FindObjectsOfType<FeedbackTestManager>(true).size(), 1u);
  EXPECT_EQ(FeedbackTestManager::Instance(), a);
  EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                      "Instance of FeedbackTestManager already exists, removing Dup"),
            logLines.end());

  // Gone with the scene: the next call makes a new one. While quitting: none.
  tv::World::Get().Clear();
  // Existing looks without creating, so it can report the empty scene. Instance in its place would
  // have made a new manager.
  EXPECT_EQ(FeedbackTestManager::Existing(), nullptr);
  FeedbackTestManager* b = FeedbackTestManager::Instance();
  ASSERT_TRUE(b);
  // Quitting is announced before the world is cleared. From then on Instance returns null instead
  // of creating an object during shutdown, so callers have to expect null. Later tests depend on
  // Reset undoing this.
  tv::World::Get().SendQuit();
  tv::World::Get().Clear();
  EXPECT_EQ(FeedbackTestManager::Instance(), nullptr);
  EXPECT_TRUE(tv::GameObject::FindObjectsOfType<FeedbackTestManager>(true).empty());
}

TEST_F(FeedbackTest, ManagerInstanceFindsTheOneInTheSceneAndManagersInitThem) {
  tv::GameObject* root = tv::GameObject::Create("Managers");
  // Nothing wakes until Wake is called, so the manager is in the scene but has not yet registered
  // itself when Instance is asked for it.
  tv::World::Get().BeginConstruction();
  root->AddComponent<Managers>();
  tv::GameObject* child = tv::GameObject::Create("Mine", root->transform());
  auto* placed = child->AddComponent<FeedbackTestManager>();
  tv::World::Get().EndConstruction();
  EXPECT_EQ(FeedbackTestManager::Instance(), placed) << "found in the scene, even before it woke";
  tv::World::Get().Wake(root);
  Step(3);
  // Exactly one Init after three frames: Managers initialises its children once, not per frame and
  // not again for the earlier Instance call.
  EXPECT_EQ(placed->inits, 1);
  EXPECT_EQ(tv::GameObject::FindObjectsOfType<FeedbackTestManager>(true).size(), 1u);
}

// ---- Media volume ----

TEST_F(FeedbackTest, MediaVolumeReadsAndSetsTheDeviceStream) {
  // The volume is read as a fraction: the device's step over its number of steps.
  EXPECT_FLOAT_EQ(AndroidNativeVolumeService::GetSystemVolume(),
                  static_cast<float>(tv::Device::kDefaultVolumeStep) / tv::Device::kVolumeSteps);
  std::vector<float> bar;
  tv::Device::SetVolumeBarCallback([&](float v) { bar.push_back(v); });

  struct Case { float asked; int step; };
  // The asked volume is clamped to 0 to 1, multiplied by 15 and cut down to a whole step: 0.5
  // gives 7.5 and lands on 7, 0.2 gives 3, 100 gives 15 and -3 gives 0. What is read back is the
  // step, so asking for 0.5 returns 7 / 15, about 0.467.
  for (Case c : {Case{0.5f, 7}, Case{100, 15}, Case{0.2f, 3}, Case{1.f / 15, 1}, Case{-3, 0}, Case{1, 15}}) {
    SCOPED_TRACE(c.asked);
    AndroidNativeVolumeService::SetSystemVolume(c.asked);
    EXPECT_EQ(tv::Device::GetMediaVolumeStep(), c.step);
    EXPECT_FLOAT_EQ(AndroidNativeVolumeService::GetSystemVolume(), c.step / 15.f);
  }
  EXPECT_EQ(bar.size(), 6u) << "every set shows the volume bar";

  // The player's volume keys are what the levels read.
  tv::Device::VolumeDown();
  // The last case left the step at 15, so two presses down give 13.
  tv::Device::VolumeDown();
  EXPECT_FLOAT_EQ(AndroidNativeVolumeService::GetSystemVolume(), 13 / 15.f);
  AndroidNativeVolumeService::SetSystemVolume(std::nanf(""));
  // NaN passes through clamping comparisons unordered, so it needs handling of its own: the
  // request is ignored and the step stays at 13.
  EXPECT_EQ(tv::Device::GetMediaVolumeStep(), 13);
}

}  // namespace
