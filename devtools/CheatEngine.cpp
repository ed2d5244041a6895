/*
 * Turns developer keys and hidden double presses into game actions such as changing level, adding
 * hints or switching language. Awake records the one active instance; each Update of that instance
 * checks keys first, then presses, and other instances do nothing. Both paths act through
 * GameController and DataManager, and level actions are skipped while no controller exists.
 */
#include "devtools/CheatEngine.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/Startup.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "localization/Localization.h"
#include "services/AdManager.h"

CheatEngine* CheatEngine::Create() {
  if (_instance) return _instance.get();
  tv::GameObject* g = tv::GameObject::Create("CheatEngine");
  return g->AddComponent<CheatEngine>();
}

void CheatEngine::Awake() {
  if (_instance && _instance.get() != this) return;  // a second one stays, but is not the one
  _instance.Reset(this);
  // Only a top-level object can be kept across scene loads, so one with a parent is left to its
  // parent's fate.
  if (transform() && !transform()->parent()) GameScenes::DontDestroyOnLoad(gameObject());
}

void CheatEngine::AddKeys() { DataManager::AddHint(999); }

void CheatEngine::ChangeLanguage() {
  const std::string lang = Localization::language();
  if (lang == "English") Localization::SetLanguage("Persian");
  else if (lang == "Persian") Localization::SetLanguage("English");
  else return;
  // The new language's texts may not be there yet, so the refresh is left to a routine.
  tv::Routines::Start(this, SelectLocaleWhenReady());
}

tv::Routine CheatEngine::SelectLocaleWhenReady() {
  // With no hook set the wait ends at once; otherwise the hook is asked until it reports true.
  co_await tv::WaitUntil([] {
    auto& ready = GameHooks::Get().localizationReady;
    return !ready || ready();
  });
  Localization::RefreshLocalizationLanguage();
}

void CheatEngine::Update() {
  if (_instance.get() != this) return;
  CheckKeys();
  CheckTaps();
}

void CheatEngine::CheckKeys() {
  using tv::Input;
  using tv::Key;
  if (Input::textInputActive()) return;
  if (Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt)) return;
  GameController* gc = GameController::Instance();
  if (Input::GetKeyDown(Key::RightArrow)) {
    if (gc) gc->NextLevel();
  } else if (Input::GetKeyDown(Key::LeftArrow)) {
    if (gc) gc->PrevLevel();
  } else if (Input::GetKeyDown(Key::R)) {
    if (gc) gc->ResetLevel();
  } else if (Input::GetKeyDown(Key::L)) {
    ChangeLanguage();
  } else if (Input::GetKeyDown(Key::T)) {
    DataManager::SetLastTimeOpenGame(tv::DateTime::MinValue());
  } else if (Input::GetKeyDown(Key::W)) {
    DataManager::SetTimeOpenRewardLucky(tv::DateTime::MinValue());
  } else if (Input::GetKeyDown(Key::K)) {
    AddKeys();
  }
}

void CheatEngine::CheckTaps() {
  if (!tv::Input::GetMouseButtonDown(0)) return;
  const tv::Vec2 p = tv::Input::mousePosition;
  const float fx = p.x / tv::Screen::width, fy = p.y / tv::Screen::height;
  // On a screen 1080 wide, right begins beyond x = 972. A top corner counts as its side edge,
  // since the sides are tested first below.
  const bool right = fx > 0.9f, left = fx < 0.1f, top = fy > 0.9f;
  if (!right && !left && !top) return;
  const double now = tv::Time::time;
  // One time stamp serves the three zones, so the second press alone decides the action, even if
  // the first was at another edge.
  if (now - lastClickTime < DoubleClickTimeThreshold) {
    GameController* gc = GameController::Instance();
    if (right) {
      if (gc) gc->NextLevel();
    } else if (left) {
      if (gc) gc->PrevLevel();
    } else {
      DataManager::AddHint(999);
      if (AdManager* ads = AdManager::Instance()) ads->ShowRewarded(nullptr, nullptr);
    }
    lastClickTime = kNoTap;
  }
  lastClickTime = now;
}

TOLVARY_COMPONENT(CheatEngine, void, TV_METHODS(AddKeys, TestNotifs, ChangeLanguage));
