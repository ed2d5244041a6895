/*
 * Pushes the body forward with a constant force each physics step, if Awake found one.
 */
#include "levels/catalogue/motionplay/Level_105.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void Level_105_Player::Awake() { rb = GetComponent<tv::Rigidbody3D>(); }

void Level_105_Player::FixedUpdate() {
  // Normalized takes out the object's scale, leaving thrust alone to set the strength.
  if (rb) rb->AddForce(transform()->TransformVector({0, 0, 1}).Normalized() * thrust);
}

TOLVARY_COMPONENT(Level_105, BaseLevel);

TOLVARY_COMPONENT(Level_105_Player, void, TV_FIELDS(thrust));
