// A canvas: the root of a user-interface tree. A root canvas (no canvas above it) lays its
// rect over the camera view: referenceResolution canvas units (1080x1920 for the
// "MainCanvas"), grown to the screen's shape (1080x2340 on a taller phone, 1440x1920 on a
// tablet), centred on the camera and scaled so its height spans the camera's (192 canvas
// units per world unit once the camera fit has sized the camera to the screen). So every element's world
// matrix is in world units, and world and canvas distances convert by that scale.
// A nested canvas with overrideSorting is drawn as its own layer at sortingOrder
// (see engine/render/RenderSystem.h); without it, it is an ordinary part of its parent.
#pragma once
#include "engine/core/Math.h"
#include "engine/render/RenderSystem.h"

namespace tv {

class Canvas : public SortingGroup {
 public:
  Vec2 referenceResolution{1080, 1920};

  bool isRootCanvas() const;
  // Root canvases: sets the transform to cover the camera view (only when it differs).
  void PrepareRoot() override;
  // The canvas the game's screens live in: the active root canvas named "MainCanvas",
  // else the first active root canvas; null when there is none.
  static Canvas* Main();
  // The closest canvas at or above c's object.
  static Canvas* Of(const Component* c);

  void Awake() override { if (isRootCanvas()) PrepareRoot(); }
  void OnEnable() override { if (isRootCanvas()) PrepareRoot(); }
  void LateUpdate() override { if (isRootCanvas()) PrepareRoot(); }
};

}  // namespace tv
