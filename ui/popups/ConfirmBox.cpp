/*
 * Fills and closes a single shared message box. Setup opens the box first, and the AddMessage
 * methods then set its texts, bind its buttons and choose which of them are visible. A bound
 * button starts the close and then runs its action, while the closing tween started in ActionDoOff
 * runs actionHide at its end. Since one instance serves message after message, a new message must
 * set again what the last one changed.
 */
#include "ui/popups/ConfirmBox.h"

#include "core/PathPrefabs.h"
#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"

ConfirmBox* ConfirmBox::Setup() { return Open(instance, PathPrefabs::CONFIRM_POPUP); }

ConfirmBox* ConfirmBox::Notify(const std::string& messageKey, std::function<void()> actionYes) {
  ConfirmBox* box = Setup();
  if (box) box->AddMessageYes(Localization::Get("s_Noti"), Localization::Get(messageKey), std::move(actionYes));
  return box;
}

void ConfirmBox::OnStart() {
  BaseBox::OnStart();
  // The base OnStart must run first, since it finds backObj when none was set. The backdrop fade
  // uses this time, so it lasts as long as the panel's scale-out.
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
}

void ConfirmBox::ActionDoOff() {
  BaseBox::ActionDoOff();
  if (moreActionOff) moreActionOff();
  ScaleOutPanel(kCloseSeconds, [this] {
    if (!actionHide) return;
    // Emptied before the call, so actionHide runs for one closing only and may set its own
    // successor. moreActionOff is kept and runs at later closings too.
    auto fn = std::move(actionHide);
    actionHide = nullptr;
    fn();
  });
}

void ConfirmBox::OnClickCloseButton() {
  if (IsClosing()) return;
  // Copied before the close and run once the close has begun.
  auto fn = actionCloseButton;
  CloseCurrentBox();
  if (fn) fn();
}

void ConfirmBox::SetMessage(const std::string& str, const std::string& message, const char* yesKey) {
  if (titleText) titleText->SetText(str);
  if (messegerText) messegerText->SetText(message);
  if (txtYes) txtYes->SetKey(yesKey);
  if (yesBtn) yesBtn->gameObject()->SetActive(true);
}

// The box closes first, so an action that opens a message again gets a fresh box.
void ConfirmBox::Bind(tv::Button* b, std::function<void()> fn) {
  if (!b) return;
  // Without this, the actions of earlier messages would stay on the shared button and run too.
  b->onClick.Clear();
  b->onClick.AddListener(std::function<void()>([this, fn = std::move(fn)] {
    if (IsClosing()) return;
    Close();
    if (fn) fn();
  }));
}

void ConfirmBox::AddMessageYes(const std::string& str, const std::string& message, std::function<void()> actionYes) {
  SetMessage(str, message, "s_Ok");
  Bind(yesBtn.get(), std::move(actionYes));
  if (noBtn) noBtn->gameObject()->SetActive(false);
  if (closeBtn) closeBtn->gameObject()->SetActive(false);
}

void ConfirmBox::AddMessageYesNo(const std::string& str, const std::string& message, std::function<void()> actionYes,
                                 std::function<void()> actionNo) {
  SetMessage(str, message, "s_Yes");
  Bind(yesBtn.get(), std::move(actionYes));
  if (noBtn) {
    noBtn->gameObject()->SetActive(true);
    Bind(noBtn.get(), std::move(actionNo));
  }
  if (closeBtn) closeBtn->gameObject()->SetActive(false);
}

void ConfirmBox::AddMessageYesHasCloseBtn(const std::string& str, const std::string& message,
                                          std::function<void()> actionYes) {
  SetMessage(str, message, "s_Ok");
  Bind(yesBtn.get(), std::move(actionYes));
  if (noBtn) noBtn->gameObject()->SetActive(false);
  if (closeBtn) closeBtn->gameObject()->SetActive(true);
}

TOLVARY_COMPONENT(ConfirmBox, BaseBox, TV_FIELDS(titleText, messegerText, yesBtn, noBtn, closeBtn, txtYes));
