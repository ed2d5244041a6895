/*
 * Runs the spinner and at most one time-out for the wait overlay. Each Setup re-arms the timer, so
 * the latest call's time-out replaces the earlier one, and a timeOut of 0 just cancels it. Firing,
 * hiding and disabling all reset the stored id to 0.
 */
#include "ui/popups/WaitingBox.h"

#include "core/PathPrefabs.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/core/TypeRegistry.h"

WaitingBox* WaitingBox::Setup(float timeOut, std::function<void()> onTimeOut) {
  WaitingBox* box = Open(instance, PathPrefabs::WAITING_BOX);
  if (box) box->Arm(timeOut, std::move(onTimeOut));
  return box;
}

void WaitingBox::HideWaiting() {
  if (WaitingBox* box = instance.get())
    if (box->gameObject()->activeInHierarchy()) box->Hide();
}

void WaitingBox::Arm(float timeOut, std::function<void()> onTimeOut) {
  tv::Timers::Cancel(rt_->timeOut);
  rt_->timeOut = 0;
  if (timeOut <= 0) return;
  rt_->timeOut = tv::Timers::After(this, timeOut, [this, fn = std::move(onTimeOut)] {
    // Cleared first, so Hide does not cancel the timer that is now running; fn comes last, once
    // closing has been asked for.
    rt_->timeOut = 0;
    Hide();
    if (fn) fn();
  }, true);
}

void WaitingBox::OnStart() {
  BaseBox::OnStart();
  rt_->spinTime = 0;
  Spin();
}

// The dots stay put and the brightest one walks round clockwise (a turned ring would lose its
// smooth edges).
void WaitingBox::Update() {
  rt_->spinTime += tv::Time::unscaledDeltaTime;
  Spin();
}

void WaitingBox::Spin() {
  if (!spinner || spinSeconds <= 0) return;
  int n = spinner->childCount();
  if (n == 0) return;
  // With 8 dots and spinSeconds 1 each dot leads for 0.125 s, so at 0.3 s head is 2.
  int head = static_cast<int>(rt_->spinTime / (spinSeconds / n)) % n;
  for (int i = 0; i < n; ++i) {
    auto* img = spinner->GetChild(i)->gameObject()->GetComponent<tv::Image>();
    if (!img) continue;
    // Adding n keeps the result from going negative: head 2, dot 7 of 8 gives -5, then 3.
    int behind = ((head - i) % n + n) % n;  // dots laid out clockwise: 0 at the top
    // Alpha falls from 1 at the head to 0.2 at the last dot; a lone dot divides by 1, not 0.
    img->color.a = 1.f - 0.8f * static_cast<float>(behind) / static_cast<float>(n - 1 > 0 ? n - 1 : 1);
  }
}

void WaitingBox::OnDisable() {
  BaseBox::OnDisable();
  // Covers a box disabled without Hide, whose time-out would otherwise still fire.
  tv::Timers::Cancel(rt_->timeOut);
  rt_->timeOut = 0;
}

void WaitingBox::Hide() {
  tv::Timers::Cancel(rt_->timeOut);
  rt_->timeOut = 0;
  if (!IsClosing()) Close();
}

TOLVARY_COMPONENT(WaitingBox, BaseBox, TV_FIELDS(spinner, spinSeconds) TV_METHODS(Hide));
