/*
 * Sends whatever the player picks to RightAnswer. The base class adds a thank-you object on
 * solving and the rating offer on completion, so each level here only has to wire its own
 * controls.
 */
#include "levels/catalogue/counter/RateLevel.h"

#include "core/GameHooks.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void RateLevel::RightAnswer() {
  BaseLevel::RightAnswer();
  // RightAnswer can come again, for instance from a second check box; an object already showing is
  // not popped up anew.
  if (!IsSolved() || !thanks || thanks->activeSelf()) return;
  thanks->SetActive(true);
  thanks->transform()->SetLocalScale({0.2f, 0.2f, 1});
  tv::Tweens::Scale(thanks->transform(), 1.0f, 0.4f).SetEase(tv::Ease::OutBack);
}

void RateLevel::CompleteLevel() {
  // Read before the base call, which may complete the level, so repeated calls offer the rating
  // once.
  const bool first = !IsCompleted();
  BaseLevel::CompleteLevel();
  if (first) GameHooks::Get().offerRating();
}

void Level_RateGame_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {veryGood.get(), veryCool.get(), goodGood.get(), betterThan.get()})
    tap::Wire(b, [this] { RightAnswer(); });
}

void Level_RateGame_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto& b : emojjis) tap::Wire(b.get(), [this] { RightAnswer(); }, /*replacing=*/true);
}

void Level_RateGame_3::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // The listener takes no value, so it cannot tell on from off and both count.
  for (auto& t : toggles)
    if (t) t->onValueChanged.AddListener(std::function<void()>([this] { RightAnswer(); }));
}

TOLVARY_COMPONENT(RateLevel, BaseLevel, TV_FIELDS(thanks));
TOLVARY_COMPONENT(Level_RateGame_1, RateLevel, TV_FIELDS(veryGood, veryCool, goodGood, betterThan));
TOLVARY_COMPONENT(Level_RateGame_2, RateLevel, TV_FIELDS(emojjis));
TOLVARY_COMPONENT(Level_RateGame_3, RateLevel, TV_FIELDS(toggles));
