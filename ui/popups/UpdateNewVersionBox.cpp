/*
 * Lays out one box in two forms by the status: 2 is the forced form, 1 the optional one, and other
 * values change the title alone. For both forms Show wires the store button, then records the time
 * of showing and fills in the texts. The toggle saves its choice through DataManager, where the
 * next optional showing reads it back.
 */
#include "ui/popups/UpdateNewVersionBox.h"

#include "core/DataManager.h"
#include "core/PathPrefabs.h"
#include "core/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "localization/Localization.h"
#include "ui/BaseScenes.h"

UpdateNewVersionBox* UpdateNewVersionBox::Setup() { return Open(instance, PathPrefabs::UPDATE_NEW_VERSION_BOX); }

void UpdateNewVersionBox::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
}

void UpdateNewVersionBox::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

void UpdateNewVersionBox::OpenStore(const std::string& url) {
  // A refused link only leaves a warning in the log; the caller is not told.
  if (!tv::Device::OpenURL(url))
    tv::Log::Warning(StringHelper::StringColor("[Update] | store link refused (http, https or market only)",
                                               ColorString::red));
}

void UpdateNewVersionBox::Show(const UpdateStatus& u) {
  *shownStatus_ = u.status;
  // Lets Show be called on a box that was hidden earlier: it is opened again before its buttons
  // are set.
  if (gameObject() && !gameObject()->activeSelf()) Setup();
  // The listeners run after Show has returned, when u may be gone, so they capture this copy.
  const std::string url = u.url_store;
  auto rebind = [](tv::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.AddListener(std::move(fn));
  };
  auto show = [](tv::Button* b, bool on) { if (b) b->gameObject()->SetActive(on); };
  if (u.status == 2) {
    BaseScenes::isLockEscape = true;
    if (backObj) backObj->allowBack = false;
    show(closeBtn.get(), false);
    show(updateBtn.get(), false);
    show(lateBtn.get(), false);
    if (dontShowAgainToggle) dontShowAgainToggle->gameObject()->SetActive(false);
    show(updateNowBtn.get(), true);
    rebind(updateNowBtn.get(), [url] { OpenStore(url); });
  } else if (u.status == 1) {
    // The same box may have been shown in the forced form before, which turned this off.
    if (backObj) backObj->allowBack = true;
    show(closeBtn.get(), true);
    show(updateBtn.get(), true);
    show(lateBtn.get(), true);
    if (dontShowAgainToggle) {
      dontShowAgainToggle->gameObject()->SetActive(true);
      // Loading the saved choice must not raise the change event as a tap by the player would.
      dontShowAgainToggle->SetIsOnWithoutNotify(DataManager::IsDontShowAgain_PopupUpdate());
    }
    tv::Ref<UpdateNewVersionBox> self(this);
    rebind(updateBtn.get(), [self, url] {
      if (self) self->Close();
      OpenStore(url);
    });
    show(updateNowBtn.get(), false);
  } else {
    // Returns before the time of showing is stored, and leaves the buttons and the description as
    // they were.
    if (titleTxt) titleTxt->SetText(Localization::Get(u.title));
    return;
  }
  DataManager::SetLastTimeShowPopupUpdate(tv::Clock::Now());
  if (descriptionTxt) descriptionTxt->SetText(Localization::Get(u.description));
  if (titleTxt) titleTxt->SetText(Localization::Get(u.title));
}

void UpdateNewVersionBox::OnToggleDontShowChange(bool isChoice) {
  tv::Log::Info(std::string("====== isChoice ========") + (isChoice ? "True" : "False"));
  DataManager::SetIsDontShowAgain_PopupUpdate(isChoice);
}

TOLVARY_COMPONENT(UpdateNewVersionBox, BaseBox,
    TV_FIELDS(dontShowAgainToggle, titleTxt, descriptionTxt, lateBtn, updateBtn, updateNowBtn, closeBtn)
    TV_METHODS(OnToggleDontShowChange));
