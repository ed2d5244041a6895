/*
 * Works a toy crane: coins brought to the slot unlock the cable, and the claw moves sideways while
 * one direction is held. PullMoc lowers the cable to grab the bear, or drops the bear if it is
 * already held. OnFrame wins as soon as the bear is near posEnd. isPulling_ keeps a second pull
 * from starting while the cable moves.
 */
#include "levels/catalogue/arcade/Level_PickUpToy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/arcade/ArcadeCommon.h"

void Level_PickUpToy::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (tv::Rigidbody2D* b = gauRigi.get()) {
    b->SetGravityScale(0);
    *bearParent_ = b->transform()->parent();
  }
}

void Level_PickUpToy::OnDragCoin(tv::Transform* coin) {
  // A counted coin is switched off below, so further drag events for it stop here and do not count
  // it twice.
  if (!coin || !coin->gameObject()->activeSelf() || *isEnd_) return;
  if (arcade::Distance2D(coin, posEndCoin.get()) > kReach) return;
  coin->gameObject()->SetActive(false);
  ++*coins_;
}

void Level_PickUpToy::OnFrame() {
  BaseLevel::OnFrame();
  if (*isEnd_) return;
  // With both directions held, or neither, the claw stays where it is.
  if (tv::Transform* m = mocObj.get(); m && (*isLeft_ != *isRight_)) {
    tv::Vec3 p = m->position();
    p.x += *isRight_ ? kStep : -kStep;
    if (limitLeft) p.x = std::max(p.x, limitLeft->position().x);
    if (limitRight) p.x = std::min(p.x, limitRight->position().x);
    m->SetPosition(p);
  }
  if (tv::Rigidbody2D* b = gauRigi.get(); b && arcade::Distance2D(b->transform(), posEnd.get()) <= kReach) {
    *isEnd_ = true;
    RightAnswer();
  }
}

void Level_PickUpToy::PullMoc() {
  if (*coins_ < kCoins || *isPulling_ || *isEnd_) return;
  tv::Rigidbody2D* bear = gauRigi.get();
  if (*isHold_) {
    *isHold_ = false;
    if (bear) {
      // Under the claw's head the bear would go on moving with it, so it leaves that parent before
      // it falls.
      bear->transform()->SetParent(bearParent_->get());
      // The bear rests as a static body until it is let go (a resting dynamic body would be
      // moved by the physics step); from here on it falls.
      bear->SetBodyType(tv::RigidbodyType2D::Dynamic);
      bear->SetGravityScale(1);
    }
    return;
  }
  tv::Transform* cable = mocBodyObj.get();
  if (!cable) return;
  *isPulling_ = true;
  tv::Tweens::Kill(cable);
  tv::Vec2 size = cable->sizeDelta();
  tv::Ref<Level_PickUpToy> self(this);
  // The order matters: the cable goes down, the bear is tested once at the lowest point, and then
  // the cable comes up with it. Only the height changes; size.x keeps the width.
  tv::Tweens::Sequence(cable)
      .Append(tv::Tweens::SizeDelta(cable, {size.x, kCableDown}, kPullSeconds))
      .AppendCallback([self] {
        Level_PickUpToy* l = self.get();
        if (!l) return;
        tv::Rigidbody2D* b = l->gauRigi.get();
        tv::Transform* head = l->mocHeadBodyObj.get();
        if (b && head && arcade::Distance2D(head, b->transform()) <= kReach) {
          b->SetGravityScale(0);
          // The bear may still be moving from an earlier drop; any speed left would carry it away
          // from the head.
          b->SetVelocity({0, 0});
          b->transform()->SetParent(head);
          *l->isHold_ = true;
        }
      })
      .Append(tv::Tweens::SizeDelta(cable, {size.x, kCableUp}, kPullSeconds))
      .AppendCallback([self] {
        if (Level_PickUpToy* l = self.get()) *l->isPulling_ = false;
      });
}

TOLVARY_COMPONENT(Level_PickUpToy, BaseLevel,
    TV_FIELDS(mocObj, limitLeft, limitRight, mocBodyObj, mocHeadBodyObj, gauRigi, posEnd, posEndCoin)
    TV_METHODS(OnEnterLeft, OnEnterRight, PullMoc, OnDragCoin));
