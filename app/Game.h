// What the main loop asks of the game.
#pragma once
#include <SDL.h>

#include "app/Options.h"

// Builds the game scene and starts play. False (with a message) when it cannot.
bool BootGame(const Options& o);
void HandleEvent(const SDL_Event& e);
bool QuitRequested();
void DrawFrame();
void ShutdownGame();
int RunPlayScriptFile(const Options& o);
int CheckSolutions(const Options& o);
int ValidateContent();
