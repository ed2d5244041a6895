// What the rabbit-and-turtle races share: a racer runs along its own right axis, and a racer
// has finished once it has reached or passed the finish line. The finish is judged by the
// crossing, never by a window around the line, so no speed can step over it.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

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

// The frame's verdict: the rabbit over the line first loses the race for the player, else the
// turtle over it wins it. `ended` is set before the answer, so an answer may start a new race.
inline void Judge(BaseLevel& level, bool& ended, bool rabbitIn, bool turtleIn) {
  if (rabbitIn) {
    ended = true;
    level.WrongAnswer();
  } else if (turtleIn) {
    ended = true;
    level.RightAnswer();
  }
}

inline void Show(tv::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Back to the local position of a start mark (same parent).
inline void PutAt(tv::Transform* racer, const tv::Transform* mark) {
  if (racer && mark) racer->SetLocalPosition(mark->localPosition());
}

// A lost race: the restart panel shows and both racers are back on their start marks.
inline void Restart(tv::GameObject* panel, tv::Transform* rabbit, const tv::Transform* rabbitMark,
    tv::Transform* turtle, const tv::Transform* turtleMark) {
  Show(panel, true);
  PutAt(rabbit, rabbitMark);
  PutAt(turtle, turtleMark);
}

}  // namespace race
