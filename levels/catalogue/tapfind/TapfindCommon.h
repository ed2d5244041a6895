// Shared by the tap-to-find levels: circles and markers drawn round what was found (images
// whose fill amount grows from 0 to 1), and the first-hint bookkeeping of the levels whose
// hint draws those circles instead of opening the hint panel.
#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class BaseLevel;

namespace tapfind {

// Seconds a circle takes to draw round a found thing.
constexpr float kCircleSeconds = 0.5f;
// Seconds the markers of the odd-object and the differences levels take.
constexpr float kMarkerSeconds = 0.7f;

// Draws the circle again from nothing: its fill goes to 0 and grows to 1 over `seconds`;
// `done` runs when it is whole (not when the image goes away first). With `stopRunning` the
// circle's running tweens stop first (their `done` too); without it they run on beside.
void DrawCircle(tv::Image* circle, float seconds, std::function<void()> done = {}, bool stopRunning = true);

// Shows every number label under `root` in the player's digits, both ways: labels already in
// Persian digits go back to 0-9 when the game speaks English again.
void ShowNumbers(tv::GameObject* root);

// The first hint the player ever takes: remember it and stop the hand that suggests hints.
void NoteFirstHint(BaseLevel& level);

}  // namespace tapfind
