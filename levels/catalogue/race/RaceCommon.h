// What the rabbit-and-turtle races share: a racer runs along its own right axis, and a racer
// has finished once it has reached or passed the finish line. The finish is judged by the
// crossing, never by a window around the line, so no speed can step over it.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace race {

// One frame of running at `speed` world units a second.
inline void Run(tv::Transform* racer, float speed) {
  if (racer) racer->Translate(racer->right() * (speed * tv::Time::deltaTime));
}

// The racer's local x has reached or passed the line's (racer and line share the track).
inline bool ReachedLocal(const tv::Transform* racer, const tv::Transform* line) {
  return racer && line && racer->localPosition().x >= line->localPosition().x;
}

// The same on world x, for a line or racer that is not on the track itself.
inline bool ReachedWorld(const tv::Transform* racer, const tv::Transform* line) {
  return racer && line && racer->position().x >= line->position().x;
}

inline void Show(tv::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Back to the local position of a start mark (same parent).
inline void PutAt(tv::Transform* racer, const tv::Transform* mark) {
  if (racer && mark) racer->SetLocalPosition(mark->localPosition());
}

}  // namespace race
