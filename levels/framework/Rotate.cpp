/*
 * Advances a stored copy of the local Euler angles and writes all three back each frame,
 * overriding outside rotation changes.
 */
#include "levels/framework/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void Rotate::Start() { angle = transform()->localEulerAngles(); }

void Rotate::Update() {
  angle.y = tv::WrapAngle(angle.y + kDegreesPerSecond * tv::Time::deltaTime);
  transform()->SetLocalEulerAngles(angle);
}

TOLVARY_COMPONENT(Rotate, void, );
