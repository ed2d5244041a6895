/*
 * Turns taps into an escape in a chain of delayed steps. Boom counts taps and, once there are
 * enough, starts a timer that calls Blast; Blast clears the wall and moves the prisoner, and the
 * end of that move calls RightAnswer. The flags for the fuse and the blast keep late taps and the
 * done button from acting twice.
 */
#include "levels/catalogue/arcade/Level_PrisonerEscape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/Helper.h"

void Level_PrisonerEscape::Boom() {
  // Once the fuse burns, more taps change nothing (each would start another blast and run).
  if (*fuseLit_ || *isDoneBoom_ || IsSolved()) return;
  // The count goes up before the test: taps one and two give 1 and 2 and stop here, the third
  // gives 3 and lights the fuse.
  if (++*countBoom_ < kTapsToBlow) return;
  *fuseLit_ = true;
  if (tv::Image* b = imgBoom.get()) {
    b->sprite = spBoom;
    b->transform()->SetLocalScale({kBlastScale, kBlastScale, 1});
  }
  // The timer belongs to nothing: it must find the level still there when it fires (a level
  // restarted in the meantime is another object).
  tv::Ref<Level_PrisonerEscape> self(this);
  Helper::StartActionNotUseCorutines([self] {
    if (Level_PrisonerEscape* l = self.get(); l && !l->Leaving()) l->Blast();
  }, kFuseSeconds);
}

void Level_PrisonerEscape::Blast() {
  if (tv::Image* b = imgBoom.get()) b->gameObject()->SetActive(false);
  if (tv::GameObject* w = objWall.get()) w->SetActive(false);
  *isDoneBoom_ = true;
  tv::Transform* t = thief.get();
  tv::Transform* door = rightDoor.get();
  // Without a runner or a door there is nothing to animate, so the level is won at once instead of
  // waiting for a move that never ends.
  if (!t || !door) {
    RightAnswer();
    return;
  }
  tv::Ref<Level_PrisonerEscape> self(this);
  tv::Ref<tv::Transform> runner(t);
  // The door's position is read once, as the run starts.
  tv::Tweens::Move(t, door->position(), kRunSeconds)->SetUpdate(true)->SetLink(gameObject())->OnComplete([self, runner] {
    if (tv::Transform* r = runner.get()) r->gameObject()->SetActive(false);
    if (Level_PrisonerEscape* l = self.get()) l->RightAnswer();
  });
}

void Level_PrisonerEscape::OnclickDone() {
  if (*isDoneBoom_ || IsSolved()) return;
  WrongAnswer();
}

// Clears the tap count, so two taps before a wrong answer don't count towards the next three.
void Level_PrisonerEscape::WrongAnswer() {
  if (IsSolved()) return;
  *countBoom_ = 0;
  BaseLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_PrisonerEscape, BaseLevel,
    .Field("imgBoom", &Level_PrisonerEscape::imgBoom)
    .Field("spBoom", &Level_PrisonerEscape::spBoom)
    .Field("thief", &Level_PrisonerEscape::thief)
    .Field("rightDoor", &Level_PrisonerEscape::rightDoor)
    .Field("objWall", &Level_PrisonerEscape::objWall)
    .Method("Boom", &Level_PrisonerEscape::Boom)
    .Method("OnclickDone", &Level_PrisonerEscape::OnclickDone));
