/*
 * Asks whether to quit and acts on the two buttons. OnStart wires them: yes quits the application
 * through YesHandle, unless the box is already closing, and no closes the box.
 */
#include "ui/popups/QuitBox.h"

#include "core/PathPrefabs.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Device.h"

QuitBox* QuitBox::Setup() { return Open(instance, PathPrefabs::QUIT_BOX); }

void QuitBox::OnStart() {
  BaseBox::OnStart();
  // The backdrop and the panel's scale-out in ActionDoOff share one duration, so change both
  // through kCloseSeconds.
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  if (yesBtn) {
    // Without the clear, a second OnStart on the same box would add a second handler to the
    // button.
    yesBtn->onClick.Clear();
    yesBtn->onClick.AddListener(std::function<void()>([this] { YesHandle(); }));
  }
  if (noBtn) {
    noBtn->onClick.Clear();
    noBtn->onClick.AddListener(std::function<void()>([this] { NoHandle(); }));
  }
}

void QuitBox::YesHandle() {
  if (IsClosing()) return;
  tv::Log::Info("[Popup] | QuitBox | quit");
  tv::Device::Quit();
}

void QuitBox::NoHandle() { Close(); }

void QuitBox::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(QuitBox, BaseBox, TV_FIELDS(yesBtn, noBtn) TV_METHODS(YesHandle, NoHandle));
