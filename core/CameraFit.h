// Widens the orthographic camera on screens narrower than the designed aspect so that the
// designed width always fits: a taller phone sees more of the world above and below, at the
// same scale. The screen is the whole window (the renderer draws without bars); when the
// window changes shape the camera follows.
// (The component keeps its name, CameraAspect; the file is named for what it does.)
#pragma once
#include "engine/core/Component.h"

class CameraAspect : public tv::Component {
 public:
  float defaultAspect = 0.5625f;  // 9:16, width / height

  // The orthographic size for a screen of width x height: size * defaultAspect / r when the
  // screen's aspect r is below defaultAspect, else size unchanged.
  static float FitOrthoSize(float orthoSize, float defaultAspect, float width, float height);
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
  float designedSize_ = 0;  // the camera size the game asked for, before the fit
  float fittedSize_ = 0;    // what the fit made of it
};
