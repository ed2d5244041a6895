// The new-version popup. Optional form: a "later" button, an update button (closes the box,
// then opens the store link) and a don't-show-again toggle. Forced form: one "update now"
// button that opens the store link and leaves the box up; the back key is locked for the
// whole scene. Store links open only with the http, https or market scheme.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/UpdateCheck.h"
#include "ui/popups/BaseBox.h"

class UpdateNewVersionBox : public BaseBox {
 public:
  static constexpr float kCloseSeconds = 0.4f;
  static inline tv::Ref<UpdateNewVersionBox> instance;

  // ---- Scene values ----
  tv::Ref<tv::Toggle> dontShowAgainToggle;
  tv::Ref<tv::Text> titleTxt, descriptionTxt;
  tv::Ref<tv::Button> lateBtn, updateBtn, updateNowBtn, closeBtn;

  // Builds the box on first use (top level of the scene), opens it and returns it.
  static UpdateNewVersionBox* Setup();
  void Show(const UpdateStatus& updateData);
  void OnToggleDontShowChange(bool isChoice);

  // The form last shown (the status of the reply).
  int ShownStatus() const { return *shownStatus_; }

  void OnStart() override;
  void ActionDoOff() override;

 private:
  static void OpenStore(const std::string& url);
  tv::RuntimeOnly<int> shownStatus_;
};
