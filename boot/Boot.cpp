#include "boot/Boot.h"

#include <filesystem>

#include "boot/HomeInstall.h"
#include "boot/PopupsInstall.h"
#include "boot/RewardsInstall.h"
#include "boot/ServicesInstall.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/ui/EventSystem.h"
#include "levels/framework/FeedbackHooks.h"
#include "localization/LocalizationHooks.h"

// The game's parts, in the order they are plugged in (a later part may replace a stand-in
// an earlier one set).
void InstallGame(bool headless) {
  // The engine: sound, the data folder beside the store, input, pointer events.
  tv::Audio::Init(headless);
  tv::AudioClip::PrepareBuiltIns();  // on a worker: no sound is made inside a frame
  tv::PrefStore& store = tv::PrefStore::Instance();
  tv::Device::SetDataDir(store.IsOpen() ? std::filesystem::path(store.Path()).parent_path().string() : std::string());
  tv::Input::Install();
  tv::EventSystem::Install();
  // levels/framework: the right and wrong bursts, the win sound, the vibration.
  InstallFeedbackHooks();
  // localization/: texts of keys, the language, localized labels.
  InstallLocalizationHooks();
  // ui/: the home scene (level bar, hand, clock, rating offer, play area) and its popups.
  InstallHomeScene();
  // ui/popups/: the notice and the update box, which levels and services open.
  InstallPopups();
  // rewards/: hints, the lucky box, the daily reward, backgrounds, with their popups.
  InstallRewards();
  // services/: analytics, remote configuration, adverts, the update check.
  InstallServices();
}

GameRoots StartHeadlessGame() {
  GameRoots roots = BuildHomeGameScene();
  CreateFeedbackObjects();
  tv::World::Get().Step();  // the controller's start sequence
  return roots;
}
