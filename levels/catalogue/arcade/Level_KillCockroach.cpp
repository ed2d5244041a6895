/*
 * Compares every touch with the cockroach's position on each frame. A near touch sends it off
 * through Run, which tweens it to a point picked by RunTarget, while a touch other than the first
 * that is close enough squashes it and wins. indexTouch_1 remembers which touch scared it, so with
 * two fingers down it is not sent running again each frame.
 */
#include "levels/catalogue/arcade/Level_KillCockroach.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "levels/catalogue/arcade/ArcadeCommon.h"
#include "levels/framework/Helper.h"

void Level_KillCockroach::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *indexTouch_1 = -1;
  *canCheckUpdate = true;
  // The middle of the area: limits at x -2 and 2 and y -4 and 4 give (0, 0). RunTarget uses it to
  // tell the quadrants apart.
  if (posLimit_BR && posLimit_BL && posLimit_TR)
    *posCenter_ = {(posLimit_BR->position().x + posLimit_BL->position().x) * 0.5f,
                   (posLimit_TR->position().y + posLimit_BL->position().y) * 0.5f, 0};
}

void Level_KillCockroach::OnFrame() {
  BaseLevel::OnFrame();
  if (!*canCheckUpdate || *isRight_ || !theCockroach) return;
  *canCheckUpdate = false;
  const auto& touches = tv::Input::touches();
  // With one finger or none the scare is forgotten, so a single finger held near makes it run
  // afresh every frame.
  if (touches.size() <= 1) *indexTouch_1 = -1;
  for (int i = 0; i < static_cast<int>(touches.size()); ++i) {
    const float d = arcade::Distance2D(tv::Camera::ScreenToWorldPoint(touches[i].position), theCockroach->position());
    if (*indexTouch_1 == -1 && d <= kScare) {
      *indexTouch_1 = i;
      Run();
    } else if (i > 0 && d <= kHit) {
      // The run may have started in this same pass; without this the squashed cockroach would go
      // on sliding.
      tv::Tweens::Kill(theCockroach.get());
      if (tv::Image* l = cockroachLife.get()) l->SetEnabled(false);
      if (tv::Image* k = cockroachDie.get()) k->SetEnabled(true);
      RightAnswer();
      break;
    }
  }
  *canCheckUpdate = true;
}

tv::Vec3 Level_KillCockroach::RunTarget(tv::Vec3 from) const {
  const tv::Vec3 c = *posCenter_;
  int angle;
  // A point exactly on a centre line counts as left or upper, so one of the four branches is taken
  // for each position.
  if (from.x <= c.x && from.y >= c.y) angle = tv::Random::Range(300, 330);
  else if (from.x > c.x && from.y >= c.y) angle = tv::Random::Range(30, 60);
  else if (from.x <= c.x) angle = tv::Random::Range(210, 240);
  else angle = tv::Random::Range(120, 150);
  const tv::Vec3 dir = Helper::GetDirectionFromAngle_2({0, -1, 0}, static_cast<float>(angle), from);
  tv::Vec3 to = Helper::GetPointDistanceFromObject(static_cast<float>(tv::Random::Range(3, 5)), dir, from);
  // A target outside is pulled to kInset within the edge, not onto it: with the left limit at -2,
  // -3.4 becomes -1.5, while -1.8 is inside and stays. The top left corner serves both the left
  // and the top edge.
  if (posLimit_TL && to.x < posLimit_TL->position().x) to.x = posLimit_TL->position().x + kInset;
  if (posLimit_TR && to.x > posLimit_TR->position().x) to.x = posLimit_TR->position().x - kInset;
  if (posLimit_BL && to.y < posLimit_BL->position().y) to.y = posLimit_BL->position().y + kInset;
  if (posLimit_TL && to.y > posLimit_TL->position().y) to.y = posLimit_TL->position().y - kInset;
  to.z = 0;
  return to;
}

void Level_KillCockroach::Run() {
  tv::Transform* t = theCockroach.get();
  const tv::Vec3 from = t->position();
  const tv::Vec3 to = RunTarget(from);
  tv::Tweens::Kill(t);
  const tv::Vec3 off = to - from;
  // atan2 gives radians from the x axis; 57.29578 turns them into degrees. Taking off 90 makes
  // straight up 0 and a run to the right -90.
  const float face = std::atan2(off.y, off.x) * 57.29578f - 90.f;
  tv::Tweens::RotateZ(t, face, kTurnSeconds);
  const float dist = arcade::Distance2D(from, to);
  // Dividing by the speed keeps the pace the same for any distance: 4.5 units take 1.5 s.
  tv::Tweens::Move(t, to, dist / kSpeed)->SetEase(tv::Ease::Linear);
}

void Level_KillCockroach::RightAnswer() {
  if (*isRight_) return;
  *isRight_ = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_KillCockroach, BaseLevel,
    TV_FIELDS(theCockroach, posLimit_TR, posLimit_TL, posLimit_BR, posLimit_BL, cockroachLife, cockroachDie));
