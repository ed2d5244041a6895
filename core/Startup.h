// Start-up: the list of scenes, the loading step, the pass-through scene and the building
// of the game scene's root objects (also used headless by tests and the play-script runner).
//
// Scenes by build index: 0 the loading scene, 1 the game scene. Loading a scene destroys
// every top-level object except those kept across loads (the game controller), then builds
// the new one.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"

namespace tv {
class GameObject;
class Transform;
}  // namespace tv
class GameController;

namespace GameScenes {
constexpr int kLoading = 0;
constexpr int kGame = 1;

using Builder = std::function<void()>;
// Replaces what builds the scene at `index` (later screens extend the game scene this way).
void SetBuilder(int index, Builder builder);
int Count();
// Build index of the scene last loaded, -1 before any.
int ActiveIndex();
// Loads at once. An index without a scene logs and changes nothing.
void Load(int index);
// Loads at the next frame.
void LoadAsync(int index);
// The object (a top-level one) survives scene loads.
void DontDestroyOnLoad(tv::GameObject* root);
// Forgets the active index, the kept objects and replaced builders (tests).
void ResetForTests();
}  // namespace GameScenes

// Creates the notification channel the reminders use ("default") when it is missing.
void EnsureNotificationChannels();

// The loading step: selects Persian, waits for the text tables, asks for notification
// permission and creates the channels, then loads the next scene.
class Loading : public tv::Component {
 public:
  static constexpr const char* kStartLanguage = "Persian";
  // The language the loading step selects (kStartLanguage; a tester's --lang changes it).
  static inline std::string startLanguage = kStartLanguage;
  void Start() override;
  bool finished = false;

 private:
  tv::Routine Run();
};

// Goes straight on to the next scene before its first frame.
class PassScene : public tv::Component {
 public:
  void Start() override;
};

// The game scene's roots: a "MainCanvas" (1080x1920 canvas units, 1/192 world units each)
// with the level parent "LevelParent" stretched over it, and the game controller (with its
// DataContains) on "GameController". An existing controller is reused and pointed at the
// new level parent. The controller runs its start sequence at the next frame.
struct GameRoots {
  tv::GameObject* canvas = nullptr;
  tv::Transform* levelParent = nullptr;
  GameController* controller = nullptr;
};
GameRoots BuildGameScene();
void BuildLoadingScene();
