/*
 * Moves the target along its checkpoints each frame until it is clicked. ClickR then stops it,
 * puts the hit picture in its place, hides it and wins. isEnd lets only the first click through.
 */
#include "levels/catalogue/arcade/Level_KillFly.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_KillFly_R::Update() {
  // The empty test also protects the modulo below from a zero size.
  if (isDie || checkPoints.empty()) return;
  // An index outside the list starts the round again at the first checkpoint.
  if (currentCheckPoint < 0 || currentCheckPoint >= static_cast<int>(checkPoints.size())) currentCheckPoint = 0;
  tv::Transform* cp = checkPoints[currentCheckPoint].get();
  if (!cp) return;
  tv::Transform* t = transform();
  tv::Vec3 at = t->position(), to = cp->position();
  at.z = 0;
  to.z = 0;
  tv::Vec3 d = to - at;
  const float dist = d.Length(), step = speed * tv::Time::deltaTime;
  // When the checkpoint is within one step the target lands on it instead of overshooting.
  // Otherwise it covers step / dist of the way: a step of 0.1 with 0.5 to go is a fifth of d.
  t->SetPosition(dist <= step || dist == 0 ? to : at + d * (step / dist));
  tv::Vec3 left = cp->position() - t->position();
  left.z = 0;
  if (left.Length() <= kReach) currentCheckPoint = (currentCheckPoint + 1) % static_cast<int>(checkPoints.size());
}

void Level_KillFly::ClickR() {
  if (*isEnd) return;
  *isEnd = true;
  if (Level_KillFly_R* r = rObj.get()) {
    r->Die();
    if (tv::GameObject* hit = imgHit.get()) {
      // The picture takes the target's position at the moment of the click.
      hit->transform()->SetPosition(r->transform()->position());
      hit->SetActive(true);
    }
    r->gameObject()->SetActive(false);
  }
  RightAnswer();
}

TOLVARY_COMPONENT(Level_KillFly_R, void,
    .Field("checkPoints", &Level_KillFly_R::checkPoints)
    .Field("currentCheckPoint", &Level_KillFly_R::currentCheckPoint)
    .Field("speed", &Level_KillFly_R::speed)
    .Method("Die", &Level_KillFly_R::Die));

TOLVARY_COMPONENT(Level_KillFly, BaseLevel,
    .Field("rObj", &Level_KillFly::rObj)
    .Field("imgHit", &Level_KillFly::imgHit)
    .Method("ClickR", &Level_KillFly::ClickR));
