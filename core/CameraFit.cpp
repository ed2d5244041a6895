#include "core/CameraFit.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

float CameraAspect::FitOrthoSize(float orthoSize, float defaultAspect, float width, float height) {
  if (width <= 0 || height <= 0) return orthoSize;
  const float r = width / height;
  return defaultAspect > r ? orthoSize * defaultAspect / r : orthoSize;
}

void CameraAspect::Awake() {
  tv::Renderer& r = tv::Renderer::Instance();
  const SDL_FRect vp = r.Viewport();
  const float size = FitOrthoSize(r.CameraSize(), defaultAspect, vp.w, vp.h);
  if (size != r.CameraSize()) r.SetCamera(r.CameraCenter(), size);
}

TOLVARY_COMPONENT(CameraAspect, void, TV_FIELDS(defaultAspect));
