/*
 * Moves a monkey up a list of branches by left and right taps. A tap checks the next branch's side
 * and leads to Jump or Fall; after a jump on a scrolling tree, OnFrame lowers the map until the
 * branch meets the monkey. currentPoint_ is the branch reached, -1 before the first; isMove_ holds
 * back taps during a scroll, and isEnd_ stops both taps and OnFrame once the outcome is settled.
 */
#include "levels/catalogue/arcade/Level_HelpMonkeyClimb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/arcade/ArcadeCommon.h"
#include "levels/framework/Helper.h"

void Level_HelpMonkeyClimb::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (DragUI* d = monkeyObj.get()) {
    // No dragging until Jump reaches the last branch, or the monkey could be pulled straight to
    // the finish.
    d->isCanActive = false;
    *iconMonkey_ = d->transform()->GetChild(0);
  }
  // Gravity stays off until Fall turns it on.
  if (tv::Rigidbody2D* rb = monkeyRigi.get()) rb->SetGravityScale(0);
  if (tv::Button* b = leftBtn.get()) {
    b->onClick.Clear();
    b->onClick.AddListener([this] { TabLeft(); });
  }
  if (tv::Button* b = rightBtn.get()) {
    b->onClick.Clear();
    b->onClick.AddListener([this] { TabRight(); });
  }
  *currentPoint_ = -1;
}

void Level_HelpMonkeyClimb::TabLeft() {
  if (*isEnd_ || *isMove_) return;
  const int next = *currentPoint_ + 1;
  // With sides {0, 1} the first tap must be left: currentPoint_ is -1, so next is 0 and its entry
  // is 0. The top branch or a side list that is too short also ends in Fall.
  if (*currentPoint_ >= LastPoint() || next >= static_cast<int>(pointsIndexRerence.size()) || pointsIndexRerence[next] != 0) {
    Fall();
    return;
  }
  Jump(posMonkeyLeft.get(), 1);
}

void Level_HelpMonkeyClimb::TabRight() {
  if (*isEnd_ || *isMove_) return;
  tv::Transform* monkey = monkeyObj ? monkeyObj->transform() : nullptr;
  if (*currentPoint_ >= LastPoint()) {
    *isEnd_ = true;
    if (monkey && snakeTrans) {
      // The wrong answer comes 0.5 s after the 0.1 s move ends, so about 0.6 s after the tap.
      tv::Tweens::Move(monkey, snakeTrans->position(), kJumpSeconds)->OnComplete([this] {
        Helper::StartAction(this, [this] { WrongAndReload(); }, kWrongDelay);
      });
    } else {
      Helper::StartAction(this, [this] { WrongAndReload(); }, kWrongDelay);
    }
    return;
  }
  const int next = *currentPoint_ + 1;
  if (next >= static_cast<int>(pointsIndexRerence.size()) || pointsIndexRerence[next] != 1) {
    Fall();
    return;
  }
  Jump(posMonkeyRight.get(), -1);
}

void Level_HelpMonkeyClimb::Jump(tv::Transform* place, float iconScaleX) {
  tv::Transform* monkey = monkeyObj ? monkeyObj->transform() : nullptr;
  // Both callers have checked that a higher branch exists, so the new index stays within points.
  ++*currentPoint_;
  Level_HelpMonkeyClimb_Point* branch = points[*currentPoint_].get();
  if (monkey && place) {
    tv::Vec3 to = place->position();
    // Keeps the monkey's own depth, whatever the z of the target place.
    to.z = monkey->position().z;
    // A tree that does not scroll has the monkey climb to the branch itself; a scrolling one
    // brings the branch down to the monkey.
    if (isTroop && branch) to.y = branch->transform()->position().y;
    tv::Ref<tv::Transform> icon = *iconMonkey_;
    // The icon turns only on arrival: x scale 1 on the left, -1 (mirrored) on the right. The
    // callback holds a Ref and checks it, as the icon may be gone by then.
    tv::Tweens::Move(monkey, to, kJumpSeconds)->OnComplete([icon, iconScaleX] {
      if (tv::Transform* i = icon.get()) {
        tv::Vec3 s = i->localScale();
        s.x = iconScaleX;
        i->SetLocalScale(s);
      }
    });
  }
  if (*currentPoint_ == LastPoint())
    if (DragUI* d = monkeyObj.get()) d->isCanActive = true;
  // Without scrolling nothing would ever end the scroll and both buttons would stay dead.
  if (!isTroop) *isMove_ = true;
}

void Level_HelpMonkeyClimb::Fall() {
  *isEnd_ = true;
  tv::Transform* monkey = monkeyObj ? monkeyObj->transform() : nullptr;
  if (!monkey) {
    Helper::StartAction(this, [this] { WrongAndReload(); }, kWrongDelay);
    return;
  }
  // Stops a jump still under way, which would otherwise pull against the rise.
  tv::Tweens::Kill(monkey);
  tv::Tweens::MoveY(monkey, monkey->position().y + kFallRise, kFallRiseSeconds)->OnComplete([this] {
    if (tv::Rigidbody2D* rb = monkeyRigi.get()) {
      // The body turns dynamic only after the rise, so physics and the tween don't both move it.
      rb->SetBodyType(tv::RigidbodyType2D::Dynamic);
      rb->SetGravityScale(1);
    }
    Helper::StartAction(this, [this] { WrongAndReload(); }, kWrongDelay);
  });
}

// The template restarts the level on a wrong answer (restartOnWrong).
void Level_HelpMonkeyClimb::WrongAndReload() { WrongAnswer(); }

void Level_HelpMonkeyClimb::OnFrame() {
  BaseLevel::OnFrame();
  if (*isEnd_) return;
  tv::Transform* monkey = monkeyObj ? monkeyObj->transform() : nullptr;
  if (*isMove_ && !isTroop && monkey && Map && *currentPoint_ >= 0) {
    Level_HelpMonkeyClimb_Point* branch = points[*currentPoint_].get();
    tv::Transform* map = Map.get();
    if (branch) {
      tv::Vec3 p = map->position();
      // Scaled by frame time, so the speed doesn't depend on the frame rate: a 0.02 s frame moves
      // the map 0.1 units.
      p.y -= kScrollSpeed * tv::Time::deltaTime;
      map->SetPosition(p);
      const float by = branch->transform()->position().y;
      // The last step can carry the branch a little too low, so the monkey takes its exact height
      // before taps work again.
      if (by <= monkey->position().y) {
        tv::Vec3 m = monkey->position();
        m.y = by;
        monkey->SetPosition(m);
        *isMove_ = false;
      }
    } else {
      *isMove_ = false;
    }
  }
  // Tested on each frame until the end, however the monkey got within 0.2 units.
  if (monkey && finishObj && arcade::Distance2D(monkey, finishObj.get()) <= kReach) {
    *isEnd_ = true;
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_HelpMonkeyClimb_Point, void, TV_FIELDS(side));
TOLVARY_COMPONENT(Level_HelpMonkeyClimb, BaseLevel,
    TV_FIELDS(leftBtn, rightBtn, monkeyObj, monkeyRigi, points, pointsIndexRerence, finishObj, Map, posMonkeyLeft,
              posMonkeyRight, snakeTrans, isTroop)
    TV_METHODS(TabLeft, TabRight));
