/*
 * Times a finger held on the pig and wins when the hold has lasted timeNeedHold seconds.
 * OnPointDown and OnPointUp only switch the hold on and off, while OnFrame adds up the time and
 * fills the bar. Lifting the finger throws the time away, so short holds do not add up.
 */
#include "levels/catalogue/multitouch/Level_WakePig.h"

#include <algorithm>
#include <functional>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Level_WakePig::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {theRock.get(), theClock.get(), theBanana.get(), thePig.get()})
    if (b) b->onClick.AddListener(std::function<void()>([this] { WrongAnswer(); }));
  if (thePig)
    if (auto* img = thePig->gameObject()->GetComponent<tv::Image>()) img->sprite = Pig_sleepy;
  if (imgSleepy) imgSleepy->SetActive(true);
  if (imgAngry) imgAngry->SetActive(false);
  if (imgTimeLine) imgTimeLine->fillAmount = 0;
  *timerHold_ = 0;
  *isHold = false;
  *isEnd = false;
}

void Level_WakePig::OnPointDown() { *isHold = true; }

void Level_WakePig::OnPointUp() {
  *isHold = false;
  *timerHold_ = 0;
  // After the win the bar is left as it was.
  if (imgTimeLine && !*isEnd) imgTimeLine->fillAmount = 0;
}

void Level_WakePig::OnFrame() {
  BaseLevel::OnFrame();
  if (*isEnd || !*isHold) return;
  // Tested before this frame's time is added, so the win comes one frame after the bar is full:
  // with 3 seconds and frames of 0.5, the sixth frame fills it and the seventh wins.
  if (*timerHold_ >= timeNeedHold) {
    *timerHold_ = 0;
    if (imgTimeLine) imgTimeLine->gameObject()->SetActive(false);
    RightAnswer();
    return;
  }
  *timerHold_ += tv::Time::deltaTime;
  // A needed time of zero or less shows a full bar instead of dividing by zero.
  if (imgTimeLine) imgTimeLine->fillAmount = timeNeedHold > 0 ? std::min(1.f, *timerHold_ / timeNeedHold) : 1.f;
}

void Level_WakePig::RightAnswer() {
  if (IsSolved()) return;
  *isEnd = true;
  if (thePig)
    if (auto* img = thePig->gameObject()->GetComponent<tv::Image>()) img->sprite = Pig_angry;
  if (imgSleepy) imgSleepy->SetActive(false);
  if (imgAngry) imgAngry->SetActive(true);
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_WakePig, BaseLevel,
    TV_FIELDS(thePig, theRock, theClock, theBanana, imgSleepy, imgAngry, imgTimeLine, Pig_angry, Pig_sleepy,
              timeNeedHold)
    TV_METHODS(OnPointDown, OnPointUp));
