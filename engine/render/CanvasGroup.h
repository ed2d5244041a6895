// Fades and gates a whole subtree: alpha multiplies every Graphic below it;
// interactable=false makes the controls below ignore input; blocksRaycasts=false
// lets pointers pass through everything below.
#pragma once
#include "engine/core/Component.h"

namespace tv {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Effective values for an object: the product/AND over the enclosing groups.
  static float AlphaFor(const Component* c);
  static bool InteractableFor(const Component* c);
  static bool BlocksRaycastsFor(const Component* c);
};

}  // namespace tv
