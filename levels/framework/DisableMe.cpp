/*
 * Adds each frame's time to the timer and deactivates the object on the first frame that reaches
 * timeLife.
 */
#include "levels/framework/DisableMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void DisableMe::Update() {
  timer += tv::Time::deltaTime;
  if (timer >= timeLife) {
    timer = 0;
    gameObject()->SetActive(false);
  }
}

TOLVARY_COMPONENT(DisableMe, void, TV_FIELDS(timeLife));
