/*
 * Overwrites the body's x velocity at each physics step, so a collision or drag slows it only
 * until the next.
 */
#include "levels/catalogue/arcade/RunAtSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void RunAtSpeed::FixedUpdate() {
  tv::Rigidbody2D* b = body ? body.get() : gameObject()->GetComponent<tv::Rigidbody2D>();
  if (!b) return;
  tv::Vec2 v = b->velocity();
  v.x = speed;
  b->SetVelocity(v);
}

TOLVARY_COMPONENT(RunAtSpeed, void, TV_FIELDS(body, speed));
