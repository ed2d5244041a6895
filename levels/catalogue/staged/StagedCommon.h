// Small shared pieces of the staged drag levels, where each step of a chain unlocks the next.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/DragUI.h"

namespace staged {

// True when the two objects' world positions are at most `reach` apart on x and y.
inline bool Reaches(const tv::Transform* a, const tv::Transform* b, float reach) {
  return a && b && drag::Dist(a, b) <= reach;
}

inline bool Reaches(DragUI* a, const tv::Transform* b, float reach) {
  return a && Reaches(a->transform(), b, reach);
}

// True when the draggable is there and switched on (its object active).
inline bool Live(DragUI* d) { return d && d->gameObject()->activeInHierarchy(); }

// Shows `sprite` on the image. The picture keeps the rect the layout gives it (the layouts
// are drawn for each state's picture), so a state change never jumps in size.
inline void Show(tv::Image* image, const tv::SpriteName& sprite) {
  if (image && !sprite.empty()) image->sprite = sprite;
}

// Puts the draggable exactly on the target and freezes it there.
inline void Settle(DragUI* d, const tv::Transform* target) {
  if (!d) return;
  d->SetActiveDragNew(false);
  if (target) d->transform()->SetPosition(target->position());
}

}  // namespace staged
