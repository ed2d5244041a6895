// Plays audioClip once on the effect channel each time its object is shown.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Component.h"

class PlayOnAwake : public tv::Component {
 public:
  tv::SoundName audioClip;  // a clip name ("pop", "coin", a file in content/sounds)

  void OnEnable() override;
};
