// "Leave the game?": the back key's question on the home and level-select screens when no
// popup is open. Yes quits the application, no closes the box.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/popups/BaseBox.h"

class QuitBox : public BaseBox {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<QuitBox> instance;

  tv::Ref<tv::Button> yesBtn, noBtn;

  // Builds the box on first use (top level of the scene), opens it and returns it.
  static QuitBox* Setup();

  void YesHandle();
  void NoHandle();

  void OnStart() override;
  void ActionDoOff() override;
};
