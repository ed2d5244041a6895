/*
 * Connects the game flow's screen hooks to the home scene and builds the game scene around it. The
 * hooks look up their target when they are called, not when they are installed, so they can be set
 * before a scene exists. BuildHomeGameScene starts from the plain game scene, adds the home
 * template under its canvas and moves the controller's level parent into the new level area.
 * InstallHomeScene sets the hooks and registers that build for the game scene.
 */
#include "boot/HomeInstall.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Device.h"
#include "ui/HomeScene.h"
#include "ui/popups/PopupParent.h"
#include "ui/popups/RateBox.h"

void InstallHomeSceneHooks() {
  GameHooks& h = GameHooks::Get();
  h.setBG = [](int i) { if (HomeScene* s = HomeScene::Instance()) s->SetBG(i); };
  h.loadLevelUI = [] {
    if (HomeScene* s = HomeScene::Instance()) s->LoadLevelUI();
    else tv::Log::Info("[HomeScene] no home scene: no level select");
  };
  h.updateUI = [] { if (HomeScene* s = HomeScene::Instance()) s->UpdateUI(); };
  h.disableAllPanel = [] { if (HomeScene* s = HomeScene::Instance()) s->DisableAllPanel(); };
  h.disableHand = [] { if (HomeScene* s = HomeScene::Instance()) s->DisableHand(); };
  h.showHand = [](tv::Transform* t) { if (HomeScene* s = HomeScene::Instance()) s->ShowHand(t); };
  h.suggestHint = [] { if (HomeScene* s = HomeScene::Instance()) s->SuggestHint(); };
  h.setTimePlayUI = [](int seconds) { if (HomeScene* s = HomeScene::Instance()) s->SetTimePlayUI(seconds); };
  // With no home scene the vibration setting is tested here, so the device is not called when it
  // is off.
  h.vibrateDevice = [] {
    if (HomeScene* s = HomeScene::Instance()) s->VibrateDevice();
    else if (DataManager::OnVibration()) tv::Device::Vibrate();
  };
  h.checkShowRate = [](int level) { if (HomeScene* s = HomeScene::Instance()) s->CheckShowRate(level); };
  h.offerRating = [] {  // once: the level may also be on the rating list
    RateBox* open = RateBox::instance.get();
    // A box that exists but is inactive, by itself or through a parent, does not count as open,
    // and the offer goes ahead.
    if (open && open->gameObject()->activeInHierarchy()) return;
    if (HomeScene* s = HomeScene::Instance()) s->Rate();
  };
  h.showLevelName = [](const std::string& key, const std::vector<std::string>& args) {
    if (HomeScene* s = HomeScene::Instance()) s->ShowLevelName(key, args);
  };
  h.sharedQuestionText = []() -> tv::GameObject* {
    HomeScene* s = HomeScene::Instance();
    return s && s->txtQuestion ? s->txtQuestion->gameObject() : nullptr;
  };
  h.playArea = [] {
    PlayAreaMarkers a;
    // The braces fill the markers by position, so the order left, right, top, bottom must match
    // PlayAreaMarkers. Without a home scene the caller gets the markers as default-constructed.
    if (HomeScene* s = HomeScene::Instance()) a = {s->BoundLeft.get(), s->BoundRight.get(), s->BoundTop.get(), s->BoundBottom.get()};
    return a;
  };
  h.homeRoot = []() -> tv::Transform* {
    HomeScene* s = HomeScene::Instance();
    return s ? s->transform() : nullptr;
  };
  h.levelArea = []() -> tv::Transform* {
    HomeScene* s = HomeScene::Instance();
    return s ? s->tfLevelParent.get() : nullptr;
  };
  // The layer is one level above the object popups are parented to; the result is null when either
  // of the two does not exist.
  h.popupLayer = []() -> tv::Transform* {
    tv::Transform* p = PopupParent();
    return p ? p->parent() : nullptr;
  };
  // One active panel is enough. The test reads the panel's own flag, so a panel under an inactive
  // parent still counts as open, and panels that are not set are skipped. The list holds addresses
  // to avoid copying the references.
  h.menuOpen = [] {
    HomeScene* s = HomeScene::Instance();
    if (!s) return false;
    for (const auto* panel : {&s->homePanel, &s->chooseLevelPanel, &s->settingsPanel})
      if (*panel && (*panel)->activeSelf()) return true;
    return false;
  };
}

GameRoots BuildHomeGameScene(HomeScene** home) {
  GameRoots roots = BuildGameScene();
  // Cleared before anything can fail, so the early return below leaves the caller with null and
  // not an old pointer.
  if (home) *home = nullptr;
  tv::GameObject* g = tv::Templates::Instantiate(kHomeSceneTemplate, roots.canvas->transform());
  HomeScene* scene = g ? g->GetComponent<HomeScene>() : nullptr;
  // A home scene without a level area is refused as well, since the controller would have nowhere
  // to put levels. The half-built object is destroyed and the roots go back unchanged.
  if (!scene || !scene->tfLevelParent) {
    tv::Log::Error(std::string("[HomeScene] cannot build ") + kHomeSceneTemplate);
    if (g) tv::Destroy(g);
    return roots;
  }
  // Levels live in the home scene's level area, under its bar and panels.
  if (roots.levelParent && roots.levelParent != scene->tfLevelParent.get()) tv::Destroy(roots.levelParent->gameObject());
  // The plain scene's level parent has just been destroyed unless it was this same object, so both
  // the roots and the controller must be pointed at the new one.
  roots.levelParent = scene->tfLevelParent.get();
  if (roots.controller) roots.controller->tfLevelParent.Reset(roots.levelParent);
  // A canvas parent already set by the template is kept; the main canvas only fills the gap.
  if (!scene->tfCanvasParent) scene->tfCanvasParent.Reset(roots.canvas->transform());
  if (home) *home = scene;
  return roots;
}

void InstallHomeScene() {
  InstallHomeSceneHooks();
  // The lambda supplies the default null argument and drops the returned roots, which a plain
  // builder callback has no use for.
  GameScenes::SetBuilder(GameScenes::kGame, [] { BuildHomeGameScene(); });
}
