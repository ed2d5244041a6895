// The click sound of a button (and of a toggle's every change), and the count of presses by
// kind for the play report.
#pragma once
#include <functional>
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Component.h"

class PlaySoundOnClick : public tv::Component {
 public:
  // ---- Template values ----
  int actionClick = 0;              // the kind of button for the play report (0 = not counted)
  tv::SoundName sound = "click";      // a clip name
  bool isEnableSoundToggle = true;  // also sound on the value changes of a toggle on this object

  // A press of kind `action` (never 0) goes to GameHooks::logActionClick; unset, 1 is added
  // to the counter "actionClick_" + action in the preference store, flushed.

  // The click sound on the effect channel, the report, and a log line with the object's name.
  void PlaySound();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned() override;

 private:
  void Hook();
  // Ids of the listeners on this object's button and toggle (0: none).
  int clickListener_ = 0;
  int toggleListener_ = 0;
};
