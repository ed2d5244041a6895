// Switches the music to musicClip before the object's first frame (a level with a tune of its own).
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Component.h"

class PlayMusic : public tv::Component {
 public:
  tv::SoundName musicClip;  // a clip name ("music", a file in content/sounds)

  void Start() override;
};
