/*
 * Leads the player through opening the box, striking the match and lighting the wick. The scale
 * watch calls OpenBox, whose tween reveals the match; trigger contacts then call GetMatches and
 * GetFire on the level. Positions recorded on the first frame serve both the wrong answer, which
 * puts three objects back, and the match's return after the win.
 */
#include "levels/catalogue/pinch/Level_LitCandle_1.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinch/PinchCommon.h"

void Level_LitCandle_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (tf1) pos1_ = tf1->position();
  if (tf2) pos2_ = tf2->position();
  if (tf3) pos3_ = tf3->position();
  if (matchObj) matchRest_ = matchObj->transform()->position();
  // Overwrites whatever value the field was given, so the box opens at 0.45 whatever the level
  // data says.
  maxMatchesScale = kOpenThreshold;
  if (matchesScale) pinch::WatchScale(this, matchesScale.get(), maxMatchesScale, [this] { OpenBox(); });
}

void Level_LitCandle_1::OpenBox() {
  if (Matches) Matches->ActiveMatches();
  // Zoom and drag are both switched off before the tween, so the fingers do not compete with it
  // for the box's scale.
  if (zoomObject) zoomObject->isCanZoom = false;
  if (matches) matches->isCanActive = false;
  if (imgMatches) {
    imgMatches->raycastTarget = false;
    if (!spMatchesDone.empty()) imgMatches->sprite = spMatchesDone;
  }
  if (pinchArea) pinchArea->SetActive(false);
  if (!matchesScale) return;
  // The match appears only when the box has finished growing, one second later; without
  // matchesScale it is not shown at all.
  tv::Tweens::Scale(matchesScale.get(), tv::Vec3{kOpenScale, kOpenScale, 1}, kOpenSeconds)->OnComplete([this] {
    if (matchObj) matchObj->SetActive(true);
  });
}

void Level_LitCandle_1::GetMatches() {
  if (fireMatch) fireMatch->SetActive(true);
  // With the striking surface disabled, the match is struck just once.
  if (boxMatches) boxMatches->SetEnabled(false);
}

void Level_LitCandle_1::GetFire() {
  // The flame may touch the wick again; a solved level ignores it.
  if (IsSolved()) return;
  if (fireCandle) fireCandle->SetActive(true);
  RightAnswer();
  // The match is shaken out and put back, so the candle's own flame is what shows.
  if (fireMatch) fireMatch->SetActive(false);
  if (matchObj) {
    // The drag is released first, so the finger cannot pull against the move back to matchRest_.
    if (DragUI* d = matchObj->GetComponent<DragUI>()) d->SetActiveDrag(false);
    tv::Tweens::Move(matchObj->transform(), matchRest_, kPutBackSeconds);
  }
}

void Level_LitCandle_1::WrongAnswer() {
  // After the win the objects stay where they are and no wrong answer is given.
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  if (tf1) tf1->SetPosition(pos1_);
  if (tf2) tf2->SetPosition(pos2_);
  if (tf3) tf3->SetPosition(pos3_);
}

void Level_LitCandle_1_Matches::ActiveMatches() {
  if (imageMacth) imageMacth->SetEnabled(true);
  if (collider) collider->SetEnabled(true);
}

// Only a collider tagged "shield" strikes the match; other contacts are ignored.
void Level_LitCandle_1_Matches::OnTriggerEnter2D(tv::Collider2D* other) {
  if (other && other->gameObject()->CompareTag("shield") && levelCurrent) levelCurrent->GetMatches();
}

void Level_LitCandle_1_Fire::OnTriggerEnter2D(tv::Collider2D* other) {
  if (other && other->gameObject()->CompareTag("Finish") && levelCurrent) levelCurrent->GetFire();
}

TOLVARY_COMPONENT(Level_LitCandle_1, BaseLevel,
    TV_FIELDS(matchesScale, zoomObject, maxMatchesScale, tf1, tf2, tf3, matches, imgMatches, spMatchesDone, matchObj,
              fireCandle, fireMatch, boxMatches, Matches, pinchArea)
    TV_METHODS(GetMatches, GetFire));

TOLVARY_COMPONENT(Level_LitCandle_1_Matches, void, TV_FIELDS(levelCurrent, imageMacth, collider) TV_METHODS(ActiveMatches));

TOLVARY_COMPONENT(Level_LitCandle_1_Fire, void, TV_FIELDS(levelCurrent));
