#include "levels/catalogue/motionplay/Level_StopWaterfall.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenExt.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_StopWaterfall::OnFrame() {
  BaseLevel::OnFrame();
  if (doneLevel || !waterMain || waterMain->fillAmount == 0.f || !motion::TurnedOver()) return;
  doneLevel = true;
  tv::DoFillAmount(waterMain.get(), 0.f, kDrainSeconds)
      ->SetLink(gameObject())
      ->OnUpdate([this] {
        if (waterMain) HideWaterFor(waterMain->fillAmount);
      })
      ->OnComplete([this] { RightAnswer(); });
}

void Level_StopWaterfall::HideWaterFor(float fill) {
  auto hide = [this](size_t i) {
    if (i < lsWater.size() && lsWater[i]) lsWater[i]->SetActive(false);
  };
  // Every stream whose level the water has passed goes, so a long frame that skips a band
  // leaves none behind; they still go in the order 2, 1, 0.
  if (fill < 1.f) hide(2);
  if (fill < 0.646f) hide(1);
  if (fill < 0.329f) hide(0);
}

TOLVARY_COMPONENT(Level_StopWaterfall, BaseLevel, TV_FIELDS(lsWater, waterMain));
