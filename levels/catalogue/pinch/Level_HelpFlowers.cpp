/*
 * Takes the cloud through two stages, growing and then being carried to the rain spot. The scale
 * watch switches zooming off at maxCanoScale, and OnFrame takes that as the sign that the cloud
 * may rain. Once it is within reach, a tween settles it and Bloom gives the right answer.
 */
#include "levels/catalogue/pinch/Level_HelpFlowers.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/catalogue/pinch/PinchCommon.h"
#include "levels/framework/DragUI.h"

void Level_HelpFlowers::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (sunScale)
    pinch::WatchScale(this, sunScale.get(), maxCanoScale, [this] {
      if (zoomObject) zoomObject->isCanZoom = false;
    });
}

void Level_HelpFlowers::OnFrame() {
  BaseLevel::OnFrame();
  // isCanZoom doubles as the "still too small" flag, so a small cloud held over the flowers does
  // nothing.
  if (isDone || !sunScale || !rain || !zoomObject || zoomObject->isCanZoom) return;
  if (drag::Dist(sunScale.get(), rain.get()) > kRainReach) return;
  // Set before the tween starts, so later frames cannot start a second one.
  isDone = true;
  // The cloud is on its way to the rain spot: the finger lets go of it.
  if (DragUI* d = sunScale->GetComponent<DragUI>()) d->SetActiveDrag(false);
  if (rainDrops) rainDrops->SetActive(true);
  tv::Tweens::Move(sunScale.get(), rain->position(), kSettleSeconds)->OnComplete([this] { Bloom(); });
}

void Level_HelpFlowers::Bloom() {
  if (flower1 && !spFlower1.empty()) flower1->sprite = spFlower1;
  if (flower2 && !spFlower2.empty()) flower2->sprite = spFlower2;
  RightAnswer();
}

TOLVARY_COMPONENT(Level_HelpFlowers, BaseLevel,
    TV_FIELDS(sunScale, zoomObject, maxCanoScale, rain, flower1, flower2, spFlower1, spFlower2, rainDrops));
