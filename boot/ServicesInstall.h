// Plugs the services into the game: analytics events and counters, the update check, the
// remote configuration readers, the click counter, screen capture, and the advert network's
// settings from the environment. Creates the advert and analytics managers (kept across scene
// loads).
//
// Call after InstallGame (it replaces some of the stand-in hooks that one sets) and after every
// GameHooks::Reset.
#pragma once

void InstallServices();
