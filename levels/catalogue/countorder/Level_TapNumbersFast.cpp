/*
 * Runs two things side by side: taps that must come in rising index order, and a countdown ticked
 * from OnFrame. Either can end the round, and both stop once the shared done flag is set, by the
 * last tap or by Fail.
 */
#include "levels/catalogue/countorder/Level_TapNumbersFast.h"

#include <cmath>
#include <string>

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_TapNumbersFast::OnFirstFrame() {
  *lastNumClick = -1;
  BaseLevel::OnFirstFrame();
  tap::LocalizeDigits(gameObject());
  *done = false;
  *count = 0;
  *timer = duration;
  *lastTimerUpdate = tv::Time::time;
  ShowTime(static_cast<int>(std::ceil(*timer)));
}

void Level_TapNumbersFast::ShowTime(int seconds) { tap::Show(text.get(), std::to_string(seconds)); }

void Level_TapNumbersFast::Fail() {
  *done = true;  // no more taps or ticks count while the level starts again
  WrongAnswer();
  // The level may be closing by the time the delay ends, hence the check before the reset.
  tv::Timers::After(this, kRestartDelay, [this] {
    if (!Leaving()) ResetLevel();
  });
}

void Level_TapNumbersFast::OnClick(int index) {
  if (*done) return;
  // Starting from -1 makes index 0 the only right first tap.
  if (index != *lastNumClick + 1) {
    Fail();
    return;
  }
  *lastNumClick = index;
  if (index < 0 || index >= static_cast<int>(images.size()) || !images[index]) return;
  tv::GameObject* image = images[index].get();
  if (!image->activeSelf()) return;
  image->SetActive(false);
  ++*count;
  // The sixth tap in order is index 5, so indices 6 and 7 are still to be tapped when they swap.
  if (*count == kSwapAfter && images.size() > 7 && images[6] && images[7]) {
    tv::Transform* seven = images[6]->transform();
    tv::Transform* eight = images[7]->transform();
    const tv::Vec3 p = seven->localPosition();
    seven->SetLocalPosition(eight->localPosition());
    eight->SetLocalPosition(p);
  }
  if (*count == kNumbers) {
    *done = true;
    RightAnswer();
  }
}

void Level_TapNumbersFast::OnFrame() {
  BaseLevel::OnFrame();
  if (*done) return;
  const double now = tv::Time::time;
  if (now - *lastTimerUpdate < 1.0f) return;
  *timer -= 1;
  *lastTimerUpdate = now;
  // With a duration of 5 the ticks show 4, 3, 2, 1, 0; the sixth reaches -1 and fails.
  if (*timer >= 0) {
    ShowTime(static_cast<int>(std::ceil(*timer)));
    return;
  }
  ShowTime(0);
  Fail();
}

TOLVARY_COMPONENT(Level_TapNumbersFast, BaseLevel, TV_FIELDS(images, text, duration) TV_METHODS(OnClick));
