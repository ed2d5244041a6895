// Puts the home scene into the game: the game scene is built with the home scene's
// template ("UI/HomeScene") under its "MainCanvas", and the game flow's screen hooks
// (GameHooks: setBG, loadLevelUI, updateUI, disableAllPanel, disableHand, showHand,
// suggestHint, setTimePlayUI, vibrateDevice, checkShowRate) reach the HomeScene.
//
//   InstallHomeScene();                 // once at start-up (and again after GameHooks::Reset())
//   GameRoots roots = BuildHomeGameScene();   // where a caller builds the scene itself
#pragma once
#include "core/Startup.h"

class HomeScene;

constexpr const char* kHomeSceneTemplate = "UI/HomeScene";

// The hooks only: each forwards to HomeScene::Instance() (and does what the stand-in did
// when there is no home scene).
void InstallHomeSceneHooks();
// The hooks, and the game scene's builder replaced by BuildHomeGameScene.
void InstallHomeScene();
// BuildGameScene, then the home scene under the canvas; the controller creates levels in
// the home scene's level area. roots.levelParent is that area. Null home (logged) when the
// template cannot be made; the plain scene is left as it was.
GameRoots BuildHomeGameScene(HomeScene** home = nullptr);
