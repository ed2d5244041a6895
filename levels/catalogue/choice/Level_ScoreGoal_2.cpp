/*
 * Watches each frame for the shoe to reach the defender, and lets that decide where the ball goes.
 * OnFrame sets isEnd on the hit; OnclickShoot reads it and sends the ball left for the right
 * answer, or into the centre for a wrong one and a reset.
 */
#include "levels/catalogue/choice/Level_ScoreGoal_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/choice/ChoiceCommon.h"
#include "levels/framework/DragUI.h"

void Level_ScoreGoal_2::OnFrame() {
  BaseLevel::OnFrame();
  // Once the ball is kicked the shoe can no longer hit, so a late throw can't change the shot.
  if (isEnd || isShot || !tfShue || !toPosCenter) return;
  if (choice::FlatDistance(tfShue.get(), toPosCenter.get()) >= kHitDistance) return;
  isEnd = true;
  Show(imgDefense.get(), spDefense);
  // Parented first, then zeroed, so that the shoe sits exactly on the target point.
  tfShue->SetParent(toPosCenter.get());
  tfShue->SetLocalPosition({0, 0, 0});
  if (dragShue) dragShue->SetActiveDrag(false);
}

void Level_ScoreGoal_2::Show(tv::Image* img, const tv::SpriteName& sprite) {
  if (!img) return;
  img->sprite = sprite;
  img->SetNativeSize();
}

void Level_ScoreGoal_2::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  tv::Timers::After(this, kReloadSeconds, [this] { ResetLevel(); });
}

void Level_ScoreGoal_2::OnclickShoot() {
  // One kick a try: the ball in flight (and the reload after it) is not kicked again.
  if (isShot || !tfBall) return;
  isShot = true;
  Show(imgPlayer.get(), spPlayer);
  // The shoe has hit: the ball goes to the left target and wins on arrival.
  if (isEnd) {
    if (!toPosLeft) return;
    tv::Tweens::Move(tfBall.get(), toPosLeft->position(), kShotSeconds)->OnComplete([this] {
      Show(imgDefense.get(), spDefense);
      RightAnswer();
    });
    return;
  }
  // No hit before the kick: the loose shoe is taken away and objShue appears instead.
  if (dragShue) dragShue->SetActiveDrag(false);
  if (tfShue) tfShue->gameObject()->SetActive(false);
  if (objShue) objShue->SetActive(true);
  if (!toPosCenter) return;
  tv::Tweens::Move(tfBall.get(), toPosCenter->position(), kShotSeconds)->OnComplete([this] {
    Show(imgDefense.get(), spDefense);
    WrongAnswer();
  });
}

TOLVARY_COMPONENT(Level_ScoreGoal_2, BaseLevel,
    TV_FIELDS(imgPlayer, spPlayer, imgDefense, spDefense, tfShue, dragShue, objShue, toPosLeft, toPosCenter, tfBall,
              isEnd, isShot)
    TV_METHODS(OnclickShoot));
