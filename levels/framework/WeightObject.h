// A weight for the balance puzzles: levels sum the weights of the objects on each pan.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tv {
class Transform;
}

class WeightObject : public tv::Component {
 public:
  float Weight() const { return weight; }
  // The object's rectangle transform (looked up on first use).
  tv::Transform* rectTransform();

  float weight = 0;  // scene value

 private:
  tv::Ref<tv::Transform> m_rectTransform;
};
