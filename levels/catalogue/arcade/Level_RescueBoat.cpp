/*
 * Drives the boat with two moves, of which the second replaces the first. OnFirstFrame starts the
 * run to the rock, which ends in WrongAnswer; OnclickDone cuts it short and starts the way home,
 * which ends in RightAnswer.
 */
#include "levels/catalogue/arcade/Level_RescueBoat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_RescueBoat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // Saved before OnclickStart moves the boat, since OnclickDone measures the way home from here.
  if (tv::Transform* b = boat.get()) *boatStart_ = b->localPosition();
  OnclickStart();
}

void Level_RescueBoat::OnclickStart() {
  *isStart_ = true;
  if (tv::Transform* g = goObj.get()) g->gameObject()->SetActive(false);
  tv::Transform* b = boat.get();
  tv::Transform* rock = obs.get();
  if (!b || !rock) return;
  tv::Tweens::Kill(b);
  tv::Ref<Level_RescueBoat> self(this);
  tv::Tweens::MoveX(b, rock->position().x, kToRockSeconds)->SetEase(tv::Ease::Linear)->OnComplete([self] {
    if (Level_RescueBoat* l = self.get()) l->WrongAnswer();
  });
}

void Level_RescueBoat::OnclickDone() {
  // Once turned the boat is on its way home: more taps change nothing.
  if (!*isStart_ || *isTurned_) return;
  *isTurned_ = true;
  tv::Transform* b = boat.get();
  if (!b) return;
  // Without this the old move would still pull the boat towards the rock and end in WrongAnswer.
  tv::Tweens::Kill(b);
  if (tv::Transform* s = buomObj.get()) s->SetLocalScale({-1, 1, 1});
  tv::Ref<Level_RescueBoat> self(this);
  // Counted from the start, not from the turning point: a start at x 20 ends at 170.
  tv::Tweens::LocalMoveX(b, boatStart_->x + kAwayDistance, kAwaySeconds)->SetEase(tv::Ease::Linear)->OnComplete([self] {
    if (Level_RescueBoat* l = self.get()) l->RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_RescueBoat, BaseLevel, TV_FIELDS(boat, obs, goObj, buomObj) TV_METHODS(OnclickStart, OnclickDone));
