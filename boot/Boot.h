// Everything the game installs before its first scene: audio, input, pointer events and the
// hooks that connect the flow to effects, texts, screens and services. The game, the play-
// script runner and the tools (contact sheet, benches) all start the same way.
#pragma once

#include "core/Startup.h"

// Call once, after the preference store is open. `headless` keeps audio silent. (The
// developer shortcuts, devtools/CheatEngine, are the program's to add.)
void InstallGame(bool headless);
// The game scene built at once (no loading scene), with its feedback objects, after one
// frame so the controller's start sequence has run. For scripts, tools and benches.
GameRoots StartHeadlessGame();
