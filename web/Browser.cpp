#include "web/Browser.h"

#include <SDL.h>
#include <emscripten.h>

#include "app/Game.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"

namespace {

double last = 0;  // ms
double accumulator = 0;
bool storeChanged = true;  // the first turn copies what start-up wrote

// The data folder is IndexedDB's (web/pre.js mounts it); a copy runs at most one at a time.
EM_JS(void, tolvary_sync_store, (), { if (Module.tolvarySyncStore) Module.tolvarySyncStore(); });

void Turn() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  const double now = emscripten_get_now();
  accumulator += (now - last) / 1000.0;
  last = now;
  if (accumulator > 0.25) accumulator = 0.25;  // a hidden tab or a stall: do not spiral
  const int steps = static_cast<int>(accumulator / tv::Time::kFrameStep);
  accumulator -= steps * tv::Time::kFrameStep;
  for (int i = 0; i < steps; ++i) tv::World::Get().Step(tv::Time::kFrameStep);
  DrawFrame();
  if (storeChanged) {
    storeChanged = false;
    tolvary_sync_store();
  }
}

}  // namespace

// The page is going away or out of sight (web/pre.js): what waits for Save() is committed now.
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_page_hidden() {
  tv::PrefStore::Instance().Save();
  tolvary_sync_store();
}

// The phone's senses from the page (web/shell.html): its on-screen controls where the device
// has no sensor, and the browser's motion sensor where it has one.
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_tilt(int dx, int dy) { tv::InputInjector::Tilt(dx, dy); }
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_shake() { tv::InputInjector::Shake(); }
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_turn_over() { tv::InputInjector::TurnOver(); }
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_volume(int up) { up ? tv::Device::VolumeUp() : tv::Device::VolumeDown(); }
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_back() {
  tv::InputInjector::KeyDown(tv::Key::Escape);
  tv::InputInjector::KeyUp(tv::Key::Escape);
}
// The reading in g on the device's axes (x to the right edge, y to the top, z out of the screen).
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_acceleration(float x, float y, float z) {
  tv::InputInjector::SetAcceleration({x, y, z});
}

// What the browser test reads: 0 the current level's number, 1 the highest level unlocked,
// 2 whether the current level is on screen and playable (1) or not (0).
extern "C" EMSCRIPTEN_KEEPALIVE int tolvary_progress(int what) {
  switch (what) {
    case 0: return DataManager::CurrentLevel();
    case 1: return DataManager::GetHighestLevelUnlocked();
    case 2: {
      GameController* gc = GameController::Instance();
      return gc && gc->currentLevel && gc->stateGame == StateGame::PLAYING ? 1 : 0;
    }
    default: return -1;
  }
}

void RunBrowserMainLoop() {
  tv::PrefStore::SetCommitHook([](int, bool committed) {
    if (committed) storeChanged = true;
  });
  last = emscripten_get_now();
  emscripten_set_main_loop(Turn, 0, 1);
}
