// A modal "please wait" overlay: a spinner over a dimmed screen that the back key cannot close.
// With a time-out it closes itself after that many seconds of real time and runs the
// time-out action.
//
//   WaitingBox::Setup(10.f, [] { ConfirmBox::Notify("s_TryAgain"); });
//   ...
//   WaitingBox::HideWaiting();   // the wait is over
#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "ui/popups/BaseBox.h"

class WaitingBox : public BaseBox {
 public:
  static inline tv::Ref<WaitingBox> instance;

  tv::Ref<tv::Transform> spinner;  // a ring of dots (its children, clockwise from the top)
  float spinSeconds = 1.0f;        // one round of the bright dot

  // Builds the box on first use (top level of the scene) and opens it. timeOut <= 0: no time-out.
  static WaitingBox* Setup(float timeOut = 0, std::function<void()> onTimeOut = {});
  // Closes the box when it is open (the time-out does not fire).
  static void HideWaiting();

  void OnStart() override;
  void Update() override;
  void OnDisable() override;
  void Hide() override;

 private:
  void Arm(float timeOut, std::function<void()> onTimeOut);
  void Spin();
  struct Runtime {
    tv::TimerId timeOut = 0;
    float spinTime = 0;
  };
  tv::RuntimeOnly<Runtime> rt_;
};
