// Connects the game flow's feedback (right and wrong answers, the win sound, vibration) to
// the effect and sound singletons, and makes the persistent feedback objects.
#pragma once

// Sets GameHooks::rightEffect, wrongEffect, playWinSound and vibrateDevice. Call once at
// start-up (again after GameHooks::Reset()).
void InstallFeedbackHooks();
// Makes sure the music manager, the answer bursts and the touch sparks exist (each is made
// once and kept across scene loads). Call when the game scene is built.
void CreateFeedbackObjects();
// Vibrates once when the vibration setting is on.
void VibrateDevice();
