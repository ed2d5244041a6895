#include "levels/catalogue/questionword/Level_WakePrincess_2.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/Helper.h"

void Level_WakePrincess_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  left_.Reset(theCurtain_Left ? theCurtain_Left->transform() : nullptr);
  right_.Reset(theCurtain_Right ? theCurtain_Right->transform() : nullptr);
  countSwipe = 0;
}

void Level_WakePrincess_2::ClampCurtains() {
  if (right_) {
    tv::Vec3 p = right_->localPosition();
    p.x = std::clamp(p.x, kRightMin, kRightMax);
    right_->SetLocalPosition(p);
  }
  if (left_) {
    tv::Vec3 p = left_->localPosition();
    p.x = std::clamp(p.x, kLeftMin, kLeftMax);
    left_->SetLocalPosition(p);
  }
}

void Level_WakePrincess_2::OnFrame() {
  BaseLevel::OnFrame();
  if (isOnDrag && !isRight) ClampCurtains();
  if (isRight) return;
  tv::Vec3 d, opposite;
  if (!clock_.Step(center.get(), &d, &opposite)) return;
  if (kimDai) Helper::LookAtToDirection(d, kimDai.get(), 500.f);
  const float z = qw::AdvanceShortHand(kimNgan.get(), kHandStep);
  if (kimNgan && z <= kMorning) {
    CheckAnswer();
    isRight = true;
  }
}

void Level_WakePrincess_2::OnEndDrag(bool isLeft) {
  isOnDrag = false;
  if (isRight) return;  // the morning opens them itself
  ClampCurtains();
  tv::Transform* curtain = isLeft ? left_.get() : right_.get();
  if (!curtain) return;
  const float x = curtain->localPosition().x;
  if (isLeft ? x <= kLeftOpen : x >= kRightOpen) {
    ++countSwipe;
    if (auto* drag = curtain->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  }
}

void Level_WakePrincess_2::CheckAnswer() {
  if (nightObj) nightObj->SetActive(false);
  for (tv::Transform* c : {left_.get(), right_.get()}) {
    if (!c) continue;
    if (auto* drag = c->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
    tv::Tweens::LocalMoveX(c, c == left_.get() ? -kCurtainOpenX : kCurtainOpenX, kCurtainSeconds);
  }
  if (!sunObj) return;
  tv::Tweens::LocalMoveY(sunObj.get(), kSunY, kSunSeconds)->OnComplete([this] {
    if (Leaving()) return;
    if (thePrincess) thePrincess->gameObject()->SetActive(false);
    if (thePrincess_Getup) thePrincess_Getup->SetActive(true);
    tv::Timers::After(this, kGetUpDelay, [this] {
      if (!Leaving()) RightAnswer();
    });
  });
}

TOLVARY_COMPONENT(Level_WakePrincess_2, BaseLevel,
    TV_FIELDS(theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theRock, thePrincess_Getup,
        nightObj, center, kimDai, kimNgan, sunObj)
    TV_METHODS(OnDrag, OnEndDrag, TouchKimDai));
