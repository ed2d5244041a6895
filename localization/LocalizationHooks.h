// Connects localization to the game flow: GameHooks' localize, setLanguage, localizationReady
// and setLocalizedText. Call once at start-up (and again after GameHooks::Reset()).
#pragma once

void InstallLocalizationHooks();
