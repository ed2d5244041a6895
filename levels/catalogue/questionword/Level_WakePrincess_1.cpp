#include "levels/catalogue/questionword/Level_WakePrincess_1.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/Helper.h"

void Level_WakePrincess_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  left_.Reset(theCurtain_Left ? theCurtain_Left->transform() : nullptr);
  right_.Reset(theCurtain_Right ? theCurtain_Right->transform() : nullptr);
  countSwipe = 0;
}

void Level_WakePrincess_1::ClampCurtains() {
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

void Level_WakePrincess_1::OnFrame() {
  BaseLevel::OnFrame();
  if (isOnDrag) ClampCurtains();
  tv::Vec3 d, opposite;
  if (!clock_.Step(center.get(), &d, &opposite)) return;
  if (AA) AA->SetPosition(opposite);
  if (kimDai) Helper::LookAtToDirection(d, kimDai.get(), 500.f);
  const float z = qw::AdvanceShortHand(kimNgan.get(), kHandStep);
  if (!clockDone_ && kimNgan && z <= kMorning) {
    clockDone_ = true;
    WakeUp();
  }
}

void Level_WakePrincess_1::OnEndDrag(bool isLeft) {
  isOnDrag = false;
  ClampCurtains();  // the last finger move of a drag comes after the frame's clamp
  tv::Transform* curtain = isLeft ? left_.get() : right_.get();
  if (!curtain || IsSolved()) return;
  const float x = curtain->localPosition().x;
  if (isLeft ? x <= kLeftOpen : x >= kRightOpen) {
    ++countSwipe;
    if (auto* drag = curtain->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  }
  if (countSwipe > 1) WakeUp();
}

void Level_WakePrincess_1::WakeUp() {
  if (IsSolved()) return;
  if (thePrincess) thePrincess->gameObject()->SetActive(false);
  if (thePrincess_Getup) thePrincess_Getup->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_WakePrincess_1, BaseLevel,
    TV_FIELDS(theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theWater, theRock,
        thePrincess_Getup, center, AA, kimDai, kimNgan)
    TV_METHODS(OnDrag, OnEndDrag, TouchKimDai));
