/*
 * Takes the bucket through two joins, then a timed show. OnFrame waits for the handle to reach the
 * bucket, then for the bucket to reach tfCheck, and ShowStep changes the pictures and gives the
 * right answer.
 */
#include "levels/catalogue/ontarget/Level_FillBucket_1.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/Helper.h"

void Level_FillBucket_1::OnFrame() {
  BaseLevel::OnFrame();
  if (!dragUI1 || !dragUI2) return;
  tv::Transform* bucket = dragUI1->transform();
  if (!isDone1) {
    if (!dragUI2->isCanActive || drag::Dist(bucket, dragUI2->transform()) > kReach) return;
    if (auto* image = dragUI1->GetComponent<tv::Image>()) image->raycastTarget = true;
    dragUI2->SetActiveDrag(false);
    tv::Transform* handle = dragUI2->transform();
    // The new parent comes first, because the zero position below is measured from it.
    handle->SetParent(bucket);
    handle->SetLocalPosition({0, 0, 0});
    handle->SetAsFirstSibling();  // behind the bucket
    isDone1 = true;
    return;
  }
  if (isDone2 || !tfCheck || drag::Dist(bucket, tfCheck.get()) > kReach) return;
  dragUI1->SetActiveDrag(false);
  bucket->SetParent(tfCheck.get());
  bucket->SetLocalPosition({0, 0, 0});
  isDone2 = true;
  Helper::StartAction(this, [this] { ShowStep(1); }, kStepSeconds);
}

// Steps count from 1 and each starts the next. The pictures come 0.5, 1 and 1.5 seconds after the
// bucket is placed, and the win comes with the third.
void Level_FillBucket_1::ShowStep(int step) {
  const tv::SpriteName* sprites[] = {&sp1, &sp2, &sp3};
  if (viewDone) viewDone->sprite = *sprites[step - 1];
  if (step < 3) {
    Helper::StartAction(this, [this, step] { ShowStep(step + 1); }, kStepSeconds);
    return;
  }
  RightAnswer();
}

void Level_FillBucket_1::WrongAnswer() {
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_FillBucket_1, BaseLevel, TV_FIELDS(dragUI1, dragUI2, tfCheck, viewDone, sp1, sp2, sp3));
