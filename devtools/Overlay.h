// What the desktop shows in place of the phone's own screens: the F1 list of keys, the
// vibration cue, the media-volume bar and notification banners. Drawn over the game.
#pragma once

// Registers the device callbacks (vibration, volume, notifications). Call once at start-up.
void InstallDesktopOverlay();
// Draws whatever is showing; call after the scene, before presenting.
void DrawDesktopOverlay();
