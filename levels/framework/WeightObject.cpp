/*
 * Finds the object's transform on first request, keeps the reference, and registers the weight
 * field.
 */
#include "levels/framework/WeightObject.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

tv::Transform* WeightObject::rectTransform() {
  if (!m_rectTransform) m_rectTransform = transform();
  return m_rectTransform.get();
}

TOLVARY_COMPONENT(WeightObject, void, TV_FIELDS(weight));
