// The game booted headless in the bench's own process (a fresh save folder, the software
// renderer at 540x960, no interstitial videos), and torn down again when the case ends.
#pragma once
#include <filesystem>
#include <string>
#include <utility>

#include "core/GameController.h"
#include "core/Startup.h"
#include "boot/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Renderer.h"
#include "services/AdNetwork.h"

namespace bench {

class GameSession {
 public:
  // `data`: a folder of the case's own (made when missing), removed at the end.
  explicit GameSession(std::string data) : data_(std::move(data)) {
    tv::Log::SetConsole(false);
    std::error_code ec;
    std::filesystem::create_directories(data_, ec);
    tv::PrefStore::Instance().Open(data_);
    if (!tv::Renderer::Instance().Init(true, 540, 960)) return;
    rendering_ = true;
    InstallGame(true);
    // No interstitial video between the levels: it would cover the solutions' taps (a player
    // closes it; the scripts do not) and stay up over every level afterwards.
    SetAdSimulation("nofill");
    controller_ = StartHeadlessGame().controller;
  }
  ~GameSession() {
    if (rendering_) {
      // Torn down as the tests do, without the quit message: after it the managers answer
      // null for good, and another case could not boot the game again in this process.
      tv::World::Get().Clear();
      GameScenes::ResetForTests();
      tv::Renderer::Instance().Shutdown();
    }
    tv::PrefStore::Instance().Close();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Null when the renderer could not start.
  GameController* controller() const { return controller_; }

 private:
  std::string data_;
  bool rendering_ = false;
  GameController* controller_ = nullptr;
};

}  // namespace bench
