// The game's message box: a title, a message and a yes button, with an optional no button or
// close button. Every message to the player goes through it, titled with "s_Noti":
//
//   ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_Noti"), Localization::Get("s_NoConnect"), nullptr);
//   ConfirmBox::Notify("s_AdFailed");   // the same, in one call
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeComponents.h"
#include "ui/popups/BaseBox.h"

class ConfirmBox : public BaseBox {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<ConfirmBox> instance;

  // ---- Scene values ----
  tv::Ref<tv::Text> titleText, messegerText;
  tv::Ref<tv::Button> yesBtn, noBtn, closeBtn;
  tv::Ref<LocalizedText> txtYes;  // optional: the yes button's label ("s_Ok", or "s_Yes" beside a no)

  // ---- State ----
  std::function<void()> moreActionOff;       // run whenever the box closes
  std::function<void()> actionHide;          // run once when the closing animation ends
  std::function<void()> actionCloseButton;   // run by the close button before it closes the box

  // Builds the box on first use (top level of the scene), opens it and returns it.
  static ConfirmBox* Setup();
  // Setup, then AddMessageYes with the "s_Noti" title and the text of messageKey.
  static ConfirmBox* Notify(const std::string& messageKey, std::function<void()> actionYes = {});

  // Texts are shown as given (callers look them up with Localization::Get). Each button
  // closes the box and then runs its action.
  void AddMessageYes(const std::string& str, const std::string& message, std::function<void()> actionYes);
  void AddMessageYesNo(const std::string& str, const std::string& message, std::function<void()> actionYes,
                       std::function<void()> actionNo);
  void AddMessageYesHasCloseBtn(const std::string& str, const std::string& message, std::function<void()> actionYes);

  void OnStart() override;
  void ActionDoOff() override;
  // The close button: actionCloseButton, then close.
  void OnClickCloseButton() override;

 private:
  void SetMessage(const std::string& str, const std::string& message, const char* yesKey);
  void Bind(tv::Button* b, std::function<void()> fn);
};
