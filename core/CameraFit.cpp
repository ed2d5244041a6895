#include "core/CameraFit.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

float CameraAspect::FitOrthoSize(float orthoSize, float defaultAspect, float width, float height) {
  if (width <= 0 || height <= 0) return orthoSize;
  const float r = width / height;
  return defaultAspect > r ? orthoSize * defaultAspect / r : orthoSize;
}

void CameraAspect::Awake() {
  designedSize_ = tv::Camera::orthographicSize;
  Fit();
}

void CameraAspect::LateUpdate() {
  // Someone else set the camera size: that is the new designed size.
  if (tv::Camera::orthographicSize != fittedSize_) designedSize_ = tv::Camera::orthographicSize;
  Fit();
}

void CameraAspect::Fit() {
  // The window's shape, read through the renderer (it sizes the logical screen).
  tv::Renderer::Instance().UpdateViewport();
  fittedSize_ = FitOrthoSize(designedSize_, defaultAspect, static_cast<float>(tv::Screen::width),
                             static_cast<float>(tv::Screen::height));
  tv::Camera::orthographicSize = fittedSize_;
}

TOLVARY_COMPONENT(CameraAspect, void, TV_FIELDS(defaultAspect));
