/*
 * A cloud's trigger passes its drag and the target to CheckAnswer, which locks the cloud and
 * starts the strike; the strike's end changes the lion and gives RightAnswer. The start positions
 * saved on the first frame serve WrongAnswer, which puts everyone back.
 */
#include "levels/catalogue/whichdrag/Level_SaveFromLion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

void Level_SaveFromLion::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (cloud) cloudStart_ = cloud->transform()->position();
  if (cloud1) cloud1Start_ = cloud1->transform()->position();
  if (lion) lionStart_ = lion->transform()->position();
  if (human) humanStart_ = human->transform()->position();
}

void Level_SaveFromLion::CheckAnswer(DragUI* hit, tv::Transform* over) {
  if (isComplete) return;
  // Set before the tweens start, so a second cloud touching the target, or a wrong answer during
  // the strike, has no effect.
  isComplete = true;
  // The cloud that reached the target is the one that stops there.
  if (hit) {
    hit->SetActiveDrag(false);
    if (over) tv::Tweens::Move(hit->transform(), over->position(), kSettleSeconds);
  }
  auto strike = [this] {
    if (lion) {
      lion->sprite = spLionRun;
      lion->SetNativeSize();
    }
    RightAnswer();
  };
  // With no lightning to animate, the strike runs at once and the level can still be won.
  if (!thunder) {
    strike();
    return;
  }
  thunder->gameObject()->SetActive(true);
  tv::Tweens::Scale(thunder.get(), kStrikeScale, kStrikeSeconds)->OnComplete(strike);
}

void Level_SaveFromLion::WrongAnswer() {
  // Putting things back after the win would undo the settled cloud.
  if (isComplete || IsSolved()) return;
  BaseLevel::WrongAnswer();
  if (cloud) cloud->transform()->SetPosition(cloudStart_);
  if (cloud1) cloud1->transform()->SetPosition(cloud1Start_);
  if (lion) lion->transform()->SetPosition(lionStart_);
  if (human) human->transform()->SetPosition(humanStart_);
}

void Level_SaveFromLion_Cloud::OnTriggerEnter2D(tv::Collider2D* other) {
  Level_SaveFromLion* level = levelCurrent.get();
  if (!level || !other || !other->gameObject()->CompareTag("Finish")) return;
  level->CheckAnswer(gameObject()->GetComponent<DragUI>(), other->transform());
}

TOLVARY_COMPONENT(Level_SaveFromLion, BaseLevel,
    TV_FIELDS(thunder, cloud, cloud1, lion, human, spLionRun, isComplete));

TOLVARY_COMPONENT(Level_SaveFromLion_Cloud, void, TV_FIELDS(levelCurrent));
