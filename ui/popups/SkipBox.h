// Skipping a level for two hints; with fewer, a video earns one first.
#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "ui/popups/BaseBox.h"

class SkipBox : public BaseBox {
 public:
  static constexpr int kSkipCost = 2;
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<SkipBox> instance;

  // ---- Scene values ----
  tv::Ref<tv::Button> skipBtn, watchVideoBtn;
  tv::Ref<tv::GameObject> addHintObj;  // shown instead of the skip button below 2 hints

  // ---- State ----
  std::function<void()> moreActionOff;  // run whenever the box closes

  static SkipBox* Setup();
  void Init();
  void OnClickWatchVideo();

  void OnStart() override;
  void ActionDoOff() override;
};
