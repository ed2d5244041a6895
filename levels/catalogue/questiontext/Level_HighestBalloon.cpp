#include "levels/catalogue/questiontext/Level_HighestBalloon.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"
#include "levels/framework/DragUI.h"

void Level_HighestBalloon::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  countBalls_ = static_cast<int>(btBall.size());
  for (auto& b : btBall)
    if (tv::Button* bt = b.get()) bt->onClick.AddListener(std::function<void()>([this] { OnClickBall(); }));
  if (tv::GameObject* skip = qt::FindTagged(kSkipTag)) {
    tfSkipLevel.Reset(skip->transform());
    // The balloons float over the top bar, so one dragged onto the pin is seen on it.
    for (auto& b : btBall)
      if (b) qt::PutOverBar(b->transform(), skip);
  }
  ShowPin(true);
}

void Level_HighestBalloon::ShowPin(bool shown) {
  tv::Image* img = tfSkipLevel ? tfSkipLevel->GetComponent<tv::Image>() : nullptr;
  if (!img || spPin.empty()) return;
  // The bar's own picture, learned whenever it shows: a level that replaced this one may
  // not have given it back yet when this one starts.
  static std::string barSprite;
  if (img->sprite != spPin) barSprite = img->sprite;
  if (shown) img->sprite = spPin;
  else if (!barSprite.empty()) img->sprite = barSprite;
}

void Level_HighestBalloon::OnFrame() {
  BaseLevel::OnFrame();
  ShowPin(true);
}

void Level_HighestBalloon::OnClickBall() {
  if (countBalls_ >= 2) {
    WrongAnswer();
    return;
  }
  if (IsSolved()) return;
  // The one balloon left flies off.
  for (auto& b : btBall)
    if (tv::Button* bt = b.get(); bt && bt->gameObject()->activeSelf()) {
      if (auto* d = bt->GetComponent<DragUI>()) d->SetActiveDrag(false);
      tv::Tweens::LocalMoveY(bt->transform(), bt->transform()->localPosition().y + kFlyY, 1.0f);
    }
  RightAnswer();
}

void Level_HighestBalloon::OnDrag(tv::Transform* t) {
  const int i = indexChoice_;
  if (!t || !tfSkipLevel || i < 0 || i >= static_cast<int>(btBall.size()) || !btBall[i]) return;
  if (isDeactive_ || countBalls_ <= 1 || qt::Dist2D(t, tfSkipLevel.get()) > kReach) return;
  isDeactive_ = true;
  if (i < static_cast<int>(imgBreakBall.size()))
    if (auto* img = btBall[i]->GetComponent<tv::Image>()) img->sprite = imgBreakBall[i];
  tv::Routines::Start(this, Burst(i));
}

tv::Routine Level_HighestBalloon::Burst(int index) {
  co_await tv::WaitSeconds(kBurstSeconds);
  if (index < static_cast<int>(btBall.size()) && btBall[index]) btBall[index]->gameObject()->SetActive(false);
  isDeactive_ = false;
  --countBalls_;
}

void Level_HighestBalloon::OnDestroyed() {
  BaseLevel::OnDestroyed();
  ShowPin(false);  // the skip button gets its own picture back
  // Balloons moved onto the bar are outside the level's tree: they go with the level.
  for (auto& b : btBall)
    if (b && !b->transform()->IsChildOf(transform())) tv::Destroy(b->gameObject());
}

TOLVARY_COMPONENT(Level_HighestBalloon, BaseLevel,
    TV_FIELDS(btBall, imgBreakBall, spPin) TV_METHODS(OnClickBall, OnBeginDrag, OnDrag, EndDrag));
