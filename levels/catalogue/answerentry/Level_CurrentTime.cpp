/*
 * Compares two typed fields with the device clock when OK is pressed. A match is stored in hour_
 * and minute_ before RightAnswer runs, since RightAnswer turns the clock hands from those values.
 */
#include "levels/catalogue/answerentry/Level_CurrentTime.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/DeviceClock.h"

void Level_CurrentTime::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btOK) btOK->onClick.AddListener([this] { CheckAnswer(); });
}

void Level_CurrentTime::CheckAnswer() {
  const std::string hoursText = inputField_Hours ? inputField_Hours->text : std::string();
  const std::string minsText = inputField_Mins ? inputField_Mins->text : std::string();
  int hours = 0, mins = 0;
  // An empty or unparsable field counts as a wrong answer.
  if (hoursText.empty() || minsText.empty() || !ParseAnswer(hoursText, &hours) || !ParseAnswer(minsText, &mins)) {
    WrongAnswer();
    return;
  }
  // Read once, so hour and minute come from the same moment.
  const tv::DateTime now = tv::DeviceClock::Now();
  tv::Log::Info(std::to_string(now.Hour()) + "h" + std::to_string(now.Minute()) + "m");
  if (hours == now.Hour() && mins == now.Minute()) {
    *hour_ = hours;
    *minute_ = mins;
    RightAnswer();
  } else {
    WrongAnswer();
  }
}

void Level_CurrentTime::RightAnswer() {
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  // Only the step from unsolved to solved turns the hands.
  if (!first || !IsSolved()) return;
  if (hideOnRight) hideOnRight->SetActive(false);
  const float minuteAngle = -6.0f * *minute_;
  // The hour hand also moves on with the minutes: 15:30 gives -30 * (3 + 0.5) = -105 degrees, and
  // -6 * 30 = -180 for the minute hand.
  const float hourAngle = -30.0f * ((*hour_ % 12) + *minute_ / 60.0f);
  if (minuteHand) tv::Tweens::RotateZ(minuteHand->transform(), minuteAngle, 0.4f);
  if (hourHand) tv::Tweens::RotateZ(hourHand->transform(), hourAngle, 0.4f);
}

TOLVARY_COMPONENT(Level_CurrentTime, BaseLevel,
    TV_FIELDS(btOK, inputField_Hours, inputField_Mins, hourHand, minuteHand, hideOnRight)
    TV_METHODS(CheckAnswer));
