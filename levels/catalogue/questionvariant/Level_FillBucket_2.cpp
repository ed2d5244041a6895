/*
 * Watches the question text every frame and, once it comes within kReach of the pouring spot,
 * plays a fixed chain: snap, tip, pour, full bucket, right answer. The steps are linked by tween
 * callbacks and a timer, and these stop the chain if the level is being left.
 */
#include "levels/catalogue/questionvariant/Level_FillBucket_2.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

void Level_FillBucket_2::OnFrame() {
  if (isEnd_ || !TxtDrag || !posCheckText) return;
  tv::Transform* text = TxtDrag->transform();
  if (qt::Dist2D(text, posCheckText.get()) > kReach) return;
  // Set first, since OnFrame would otherwise start the chain again on the next frame.
  isEnd_ = true;
  TxtDrag->isCanActive = false;
  TxtDrag->SetActiveDrag(false);  // a drag still held no longer moves it
  tv::Tweens::Move(text, posCheckText->position(), kSnapSeconds)->OnComplete([this] {
    if (!Leaving()) Pour();
  });
}

void Level_FillBucket_2::Pour() {
  tv::Transform* text = TxtDrag ? TxtDrag->transform() : nullptr;
  if (!text) return;
  tv::Tweens::RotateZ(text, kTipAngle, kTipSeconds);
  // The tip takes 0.5 seconds, so the water appears after 0.3 while the text is still turning.
  tv::Timers::After(this, kPourDelay, [this] {
    if (Leaving() || !water) return;
    water->gameObject()->SetActive(true);
    tv::Tweens::RotateZ(water.get(), kPourAngle, kPourSeconds)->OnComplete([this] {
      if (Leaving()) return;
      if (chauObj && !sprtChauDone.empty()) chauObj->sprite = sprtChauDone;
      RightAnswer();
    });
  });
}

TOLVARY_COMPONENT(Level_FillBucket_2, BaseLevel, TV_FIELDS(posCheckText, TxtDrag, water, chauObj, sprtChauDone));
