/*
 * Builds the default hook table and holds the one live copy that callers read and overwrite. Get
 * creates it from MakeDefaults on first use, and Reset assigns a fresh set over it. A slot left
 * out of MakeDefaults starts unset, so calling it ends in LogMissing with its name. Localize goes
 * through the table, while FormatText works on its arguments alone.
 */
#include "core/GameHooks.h"

#include "core/DataManager.h"
#include "core/Startup.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace {

void Stub(const std::string& what) { tv::Log::Info("[Hook] " + what); }

GameHooks MakeDefaults() {
  GameHooks h;
  h.setBG = [](int i) { Stub("setBG " + std::to_string(i)); };
  h.loadLevelUI = [] { Stub("loadLevelUI"); };
  h.updateUI = [] {};  // called after every hint change and level start: not worth a line
  h.disableAllPanel = [] { Stub("disableAllPanel"); };
  h.disableHand = [] {};
  h.showHand = [](tv::Transform*) { Stub("showHand"); };
  h.suggestHint = [] { Stub("suggestHint"); };
  h.setTimePlayUI = [](int) {};
  // The setting is read at each call, so a change takes effect without setting the hook again.
  h.vibrateDevice = [] { if (DataManager::OnVibration()) tv::Device::Vibrate(); };
  h.checkShowRate = [](int level) { Stub("checkShowRate " + std::to_string(level)); };
  h.offerRating = [] { Stub("offerRating"); };

  h.showCongratulation = [](const std::string& tip) { Stub("showCongratulation " + tip); };
  h.showHintPanel = [](const std::string& hint) { Stub("showHintPanel " + hint); };
  h.showMoreHintPanel = [] { Stub("showMoreHintPanel"); };
  h.showLuckyBoxClaim = [] { Stub("showLuckyBoxClaim"); };
  h.showLuckyBox = [] { Stub("showLuckyBox"); };
  h.showDailyReward = [] { Stub("showDailyReward"); };
  h.initLuckyInLevel = [] {};
  h.getDataUpdateVersion = [] { Stub("getDataUpdateVersion"); };
  h.showUpdateBox = [](const UpdateStatus&) { Stub("showUpdateBox"); };

  h.rightEffect = [] { Stub("rightEffect"); };
  h.wrongEffect = [] { Stub("wrongEffect"); };
  h.playWinSound = [] { Stub("playWinSound"); };

  h.localize = [](const std::string& key) { return key; };
  h.setLanguage = [](const std::string& lang) { Stub("setLanguage " + lang); };
  h.localizationReady = [] { return true; };
  h.setLocalizedText = [](tv::GameObject*, const std::string&, const std::vector<std::string>&) {};

  h.logEvent = [](const std::string& event, const std::string& param, int value) {
    Stub("logEvent " + event + " " + param + "=" + std::to_string(value));
  };
  h.saveHintLevel = [](int, int, int) {};
  h.saveAddHint = [](int, int) {};
  h.saveTimePlayLevel = [](int, int) {};
  h.playArea = [] { return PlayAreaMarkers{}; };
  h.homeRoot = []() -> tv::Transform* { return nullptr; };
  h.menuOpen = [] { return false; };
  h.levelArea = []() -> tv::Transform* { return nullptr; };
  h.popupLayer = []() -> tv::Transform* { return nullptr; };
  h.notifyMessage = [](const std::string& key) { Stub("notifyMessage " + key); };
  h.answerGiven = [](BaseLevel&, bool) {};
  return h;
}

}  // namespace

GameHooks& GameHooks::Get() {
  // Allocated once and never deleted, so hooks can still be called while other static objects are
  // being destroyed.
  static GameHooks* h = new GameHooks(MakeDefaults());
  return *h;
}

// Assigns into the existing table, so references from Get() stay valid, while slots without a
// default become unset again.
void GameHooks::Reset() { Get() = MakeDefaults(); }

void ResetGameForTests() {
  GameHooks::Reset();
  GameScenes::ResetForTests();
}

void hook_detail::LogMissing(const char* name) { Stub(std::string(name) + " (not connected)"); }

std::string Localize(const std::string& key) {
  const auto& fn = GameHooks::Get().localize;
  // Tested first because calling an unset slot would return an empty string instead of the key.
  return fn ? fn(key) : key;
}

std::string FormatText(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted text, so an argument holding its own mark cannot loop
    // forever. With "Level {0}" and "12", the mark at 6 is replaced and the search goes on from 8.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}
