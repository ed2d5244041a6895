// What the choice levels share: asking for a rewarded video, and a reload after a short wait.
#pragma once
#include <functional>

class BaseLevel;
namespace tv { class Transform; }

namespace choice {

// Asks for a rewarded video. Watched to the end, `reward` runs (only while `level` is still
// there); when no video can be shown the player gets the notice box and the level stays as it
// was, so the player may try again. A video closed early gives nothing.
void RequestVideo(BaseLevel* level, std::function<void()> reward);

// World distance between two objects on the screen's plane (x and y only).
float FlatDistance(const tv::Transform* a, const tv::Transform* b);

}  // namespace choice
