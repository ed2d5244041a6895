/*
 * OnFrame latches a flag for each barbell seen above checkPoint, and nothing here clears it; the
 * check button only reads the two flags.
 */
#include "levels/catalogue/uncover/Level_HeaviestDumbbell.h"

#include "engine/core/TypeRegistry.h"

void Level_HeaviestDumbbell::OnFrame() {
  BaseLevel::OnFrame();
  if (!checkPoint) return;
  // Local heights are compared, so the barbells and the line need parents with matching spaces.
  const float line = checkPoint->localPosition().y;
  if (barbell1 && barbell1->transform()->localPosition().y > line) isLifted1 = true;
  if (barbell2 && barbell2->transform()->localPosition().y > line) isLifted2 = true;
}

void Level_HeaviestDumbbell::OnclickCheckAnswer() {
  if (isLifted1 && isLifted2)
    RightAnswer();
  else
    WrongAnswer();
}

void Level_HeaviestDumbbell::SetZObj(tv::Transform* t) {
  if (!t) return;
  tv::Vec3 p = t->localPosition();
  p.z = 0;
  t->SetLocalPosition(p);
}

TOLVARY_COMPONENT(Level_HeaviestDumbbell, BaseLevel,
    TV_FIELDS(barbell1, barbell2, checkPoint) TV_METHODS(OnclickCheckAnswer, SetZObj));
