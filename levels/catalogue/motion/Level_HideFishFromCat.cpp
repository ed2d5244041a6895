/*
 * Times how long the finger stays down and answers when the hold reaches timeNeedHold. The press
 * and lift handlers only change the hold state and the timer; OnFrame draws the lids from that
 * timer and advances it. RightAnswer sets isEnd, which stops the lids and the timing.
 */
#include "levels/catalogue/motion/Level_HideFishFromCat.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_HideFishFromCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  timer = 0;
  timeNeedHold = 1.f;
  if (theCat) theCat->sprite = theCatOpenEye;
  lidClosed = 0;
  ShowLids(0);
}

void Level_HideFishFromCat::OnPointUp() {
  isHolding = false;
  timer = 0;
}

void Level_HideFishFromCat::ShowLids(float closed) {
  for (auto& lid : eyelids) {
    if (!lid) continue;
    lid->gameObject()->SetActive(closed > 0.f);
    tv::Vec3 s = lid->localScale();
    s.y = closed;
    lid->SetLocalScale(s);
  }
}

void Level_HideFishFromCat::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  // The lids follow the hold; after a lift they open quickly rather than snap.
  const float target = isHolding && timeNeedHold > 0.f ? std::min(timer / timeNeedHold, 1.f) : 0.f;
  // Closing follows the timer directly, opening is limited by speed: 0.1 s after a lift, a shut
  // lid stands at 1 - 6 * 0.1 = 0.4.
  lidClosed = target >= lidClosed ? target : std::max(target, lidClosed - kLidOpenSpeed * tv::Time::deltaTime);
  ShowLids(lidClosed);
  if (!isHolding) return;
  if (timer >= timeNeedHold) {
    timer = 0;
    RightAnswer();
  } else {
    timer += tv::Time::deltaTime;
  }
}

void Level_HideFishFromCat::RightAnswer() {
  if (theCat) theCat->sprite = theCatCloseEye;
  ShowLids(0);  // the shut-eyed cat has its own lids
  isEnd = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_HideFishFromCat, BaseLevel,
    TV_FIELDS(theCat, theCatOpenEye, theCatCloseEye, eyelids)
    TV_METHODS(OnPointDown, OnPointUp));
