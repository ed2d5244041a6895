// Offered to a player without enough hints: a video (or, when enabled, a share) earns one.
#pragma once
#include "engine/ui/Button.h"
#include "ui/popups/BaseBox.h"

class MoreHintPanel : public BaseBox {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<MoreHintPanel> instance;

  // ---- Scene values ----
  tv::Ref<tv::Button> btWatchAds, shareBtn;

  static MoreHintPanel* Setup();
  void OnClickWatchVideo();

  void Start() override;
  void OnStart() override;
  void ActionDoOff() override;
};
