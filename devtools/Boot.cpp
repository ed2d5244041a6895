/*
 * Prepares the engine and the game's hooks, then builds the home scene and steps one frame so the
 * controller has run its start sequence. InstallGame must come before StartHeadlessGame, which
 * installs nothing itself.
 */
#include "devtools/Boot.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/ui/EventSystem.h"
#include "levels/framework/FeedbackHooks.h"
#include "localization/LocalizationHooks.h"
#include "rewards/RewardsInstall.h"
#include "services/ServicesInstall.h"
#include "ui/HomeInstall.h"

void InstallGame(bool headless, bool dev) {
  tv::Audio::Init(headless);
  tv::AudioClip::PrepareBuiltIns();  // on a worker: no sound is made inside a frame
  tv::PrefStore& store = tv::PrefStore::Instance();
  // The store should be open by now: its folder becomes the data folder, so "/a/b/prefs.db" gives
  // "/a/b".
  tv::Device::SetDataDir(store.IsOpen() ? std::filesystem::path(store.Path()).parent_path().string() : std::string());
  tv::Input::Install();
  tv::EventSystem::Install();
  InstallFeedbackHooks();
  InstallLocalizationHooks();
  InstallHomeScene();
  InstallRewards();
  InstallServices(dev);
}

GameRoots StartHeadlessGame() {
  GameRoots roots = BuildHomeGameScene();
  CreateFeedbackObjects();
  tv::World::Get().Step();  // the controller's start sequence
  return roots;
}
