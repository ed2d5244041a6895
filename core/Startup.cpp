/*
 * Switches between scenes that are built in code, and holds the builders for the loading and game
 * scenes. Load destroys the root objects that were not kept, records the new index and runs that
 * scene's builder. Loading sets the language, waits for the text tables, prepares notifications
 * and then queues the next index, while PassScene moves on at once. The active index, kept objects
 * and builder overrides share one state object.
 */
#include "core/Startup.h"

#include <map>
#include <vector>

#include "core/CameraFit.h"
#include "core/DataContains.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Notifications.h"
#include "engine/ui/Canvas.h"

namespace {

struct SceneState {
  int active = -1;
  std::vector<tv::Ref<tv::GameObject>> kept;
  std::map<int, GameScenes::Builder> builders;
};
SceneState& S() {
  static SceneState* s = new SceneState();
  return *s;
}

GameScenes::Builder DefaultBuilder(int index) {
  switch (index) {
    case GameScenes::kLoading: return [] { BuildLoadingScene(); };
    case GameScenes::kGame: return [] { BuildGameScene(); };
  }
  return {};
}

// An override set through SetBuilder wins over the default, even an empty one, which makes Load
// report an error.
GameScenes::Builder BuilderFor(int index) {
  auto it = S().builders.find(index);
  return it != S().builders.end() ? it->second : DefaultBuilder(index);
}

bool IsKept(tv::GameObject* g) {
  for (auto& k : S().kept)
    if (k.get() == g) return true;
  return false;
}

}  // namespace

namespace GameScenes {

void SetBuilder(int index, Builder builder) { S().builders[index] = std::move(builder); }

int Count() { return 2; }

int ActiveIndex() { return S().active; }

void Load(int index) {
  // Looked up before anything is destroyed, so an unknown index leaves the current scene standing.
  Builder build = BuilderFor(index);
  if (!build) {
    tv::Log::Error("[Scenes] no scene with build index " + std::to_string(index));
    return;
  }
  // The roots are copied before the builder runs, so the loop does not walk a changing list and
  // new objects are not destroyed.
  std::vector<tv::GameObject*> roots = tv::World::Get().roots();
  for (tv::GameObject* g : roots)
    if (!IsKept(g) && !g->IsDestroying()) tv::Destroy(g);
  // Set before building, so code run by the builder already sees the new index.
  S().active = index;
  build();
}

void LoadAsync(int index) {
  tv::Timers::Unbound(0, [index] { Load(index); });
}

void DontDestroyOnLoad(tv::GameObject* root) {
  if (!root) return;
  auto& kept = S().kept;
  // Drops references to objects that are gone, so the list does not grow with dead entries.
  std::erase_if(kept, [](const tv::Ref<tv::GameObject>& r) { return !r; });
  if (!IsKept(root)) kept.emplace_back(root);
}

void ResetForTests() {
  S().active = -1;
  S().kept.clear();
  S().builders.clear();
}

}  // namespace GameScenes

void EnsureNotificationChannels() {
  // An existing channel with this id is left as it is, so repeated calls do not create it again.
  for (const auto& c : tv::Notifications::Channels())
    if (c.id == GameController::kNotifyChannel) return;
  tv::Notifications::CreateChannel({GameController::kNotifyChannel, "Reminders", "Daily reminders to play", 3});
}

// ---- Loading ------------------------------------------------------------------

void Loading::Start() { tv::Routines::Start(this, Run()); }

tv::Routine Loading::Run() {
  // Every start begins in Persian; the player switches in the language panel.
  GameHooks::Get().setLanguage(startLanguage);
  co_await tv::WaitUntil([] {
    const auto& ready = GameHooks::Get().localizationReady;
    // An unset hook counts as ready; calling it would return false each time and the wait would
    // never end.
    return !ready || ready();
  });
  tv::Notifications::RequestPermission();
  EnsureNotificationChannels();
  finished = true;
  GameScenes::LoadAsync(GameScenes::ActiveIndex() + 1);
}

void PassScene::Start() { GameScenes::Load(GameScenes::ActiveIndex() + 1); }

// ---- Scene builders -----------------------------------------------------------

void BuildLoadingScene() {
  tv::GameObject* g = tv::GameObject::Create("Loading");
  g->AddComponent<Loading>();
}

GameRoots BuildGameScene() {
  GameRoots r;
  tv::GameObject* cam = tv::GameObject::Create("Main Camera");
  cam->AddComponent<CameraAspect>();

  r.canvas = tv::GameObject::Create("MainCanvas", nullptr, true);
  tv::Transform* ct = r.canvas->transform();
  ct->SetSizeDelta({1080, 1920});
  // At 1/192 scale the 1080 by 1920 canvas measures 5.625 by 10 world units.
  ct->SetLocalScale({1.f / 192.f, 1.f / 192.f, 1.f / 192.f});
  r.canvas->AddComponent<tv::Canvas>();

  tv::GameObject* parent = tv::GameObject::Create("LevelParent", ct, true);
  r.levelParent = parent->transform();
  // Corner anchors with a zero size delta make the level parent fill the canvas and follow its
  // size.
  r.levelParent->SetAnchors({0, 0}, {1, 1});
  r.levelParent->SetSizeDelta({0, 0});
  r.levelParent->SetAnchoredPosition({0, 0});

  r.controller = GameController::Instance();
  if (!r.controller) {
    tv::GameObject* gc = tv::GameObject::Create("GameController");
    // Added before the controller, so the data component is already on the object when the
    // controller looks for it.
    gc->AddComponent<DataContains>();
    r.controller = gc->AddComponent<GameController>();
  }
  // Set for a reused controller too, since its earlier level parent belonged to a previous canvas.
  r.controller->tfLevelParent.Reset(r.levelParent);
  return r;
}

TOLVARY_COMPONENT(Loading, void, );
TOLVARY_COMPONENT(PassScene, void, );
