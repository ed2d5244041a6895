/*
 * Drives a car across the road again and again until it comes within reach of a word lying there.
 * isEnd holds the car still during the opening pause and again after the answer. The check runs on
 * each driving frame and when a drag ends, so either the car or the word may close the gap.
 */
#include "levels/catalogue/questionword/Level_StopCar.h"

#include "core/GameHooks.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

void Level_StopCar::UpdateText() {
  qt::SelectQuestion(StopTexts, StopTextsPersian, [this](LocalizeAnswer& a) {
    if (tv::Transform* word = qt::WordOf(a)) StopText.Reset(word);
    SetNameText("lb_level", {std::to_string(ID)});
  });
}

void Level_StopCar::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  isEnd = true;
  tv::Timers::After(this, kStandSeconds, [this] {
    if (Leaving() || IsSolved()) return;
    isEnd = false;
  });
}

void Level_StopCar::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !theCar) return;
  theCar->Translate(theCar->right() * (speed * tv::Time::deltaTime));
  const PlayAreaMarkers area = GameHooks::Get().playArea();
  if (area.left && area.right) {
    tv::Vec3 p = theCar->localPosition();
    // With the right marker at x 500, the car leaves at 650 and comes back 150 units left of the
    // left marker.
    if (p.x >= area.right->localPosition().x + kWrapMargin) {
      p.x = area.left->localPosition().x - kWrapMargin;
      theCar->SetLocalPosition(p);
    }
  }
  CheckAnswer();
}

void Level_StopCar::CheckAnswer() {
  if (!theCar || !StopText || IsSolved()) return;
  const float y = StopText->localPosition().y;
  if (qt::Dist2D(theCar.get(), StopText.get()) < kReach && y >= kRoadLow - kEdgeNoise && y <= kRoadHigh + kEdgeNoise) RightAnswer();
}

void Level_StopCar::EndDrag(tv::Transform*) {
  if (!isEnd) CheckAnswer();
}

void Level_StopCar::RightAnswer() {
  isEnd = true;
  BaseLevel::RightAnswer();
}

void Level_StopCar::WrongAnswer() {
  // While the car stands, wrong answers are ignored.
  if (isEnd) return;
  BaseLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_StopCar, BaseLevel,
    TV_FIELDS(theCar, speed, StopText, StopTexts, StopTextsPersian)
    TV_METHODS(EndDrag));
