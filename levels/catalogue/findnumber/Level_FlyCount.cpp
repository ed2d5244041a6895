/*
 * Watches two zoomable objects and reveals four hidden flies for each one that reaches
 * maxCanoScale. The same callback clears that object's isCanZoom, which OnClickOK later reads as
 * the sign that its flies are out. Only then is the typed number compared with 12.
 */
#include "levels/catalogue/findnumber/Level_FlyCount.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinch/PinchCommon.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_FlyCount::OnFirstFrame() {
  FindNumberLevel::OnFirstFrame();
  tv::Ref<ZoomObject> zoom2(zoomObject2.get()), zoom1(zoomObject.get());
  if (SitScale2) {
    pinch::WatchScale(this, SitScale2.get(), maxCanoScale, [this, zoom2] {
      if (zoom2) zoom2->isCanZoom = false;
      ShowFlies(0, 4);
    });
  }
  if (SitScale) {
    pinch::WatchScale(this, SitScale.get(), maxCanoScale, [this, zoom1] {
      if (zoom1) zoom1->isCanZoom = false;
      ShowFlies(4, 8);
    });
  }
  tap::Wire(btOK.get(), [this] { OnClickOK(); });
  resultAnswer = 12;
}

void Level_FlyCount::ShowFlies(size_t from, size_t to) {
  // The range is half open, so (4, 8) covers entries 4 to 7; a shorter list simply shows fewer.
  for (size_t i = from; i < to && i < lsObj.size(); ++i) {
    if (!lsObj[i] || lsObj[i]->activeSelf()) continue;
    lsObj[i]->SetActive(true);
    tv::Transform* t = lsObj[i]->transform();
    t->SetLocalScale({0, 0, 1});
    // The delay counts from the start of the group, so both groups pop up alike: 0, 0.08, 0.16 and
    // 0.24 s.
    tv::Tweens::Scale(t, 1.0f, 0.3f).SetDelay(0.08f * static_cast<float>(i - from)).SetEase(tv::Ease::OutBack);
  }
}

void Level_FlyCount::OnClickOK() {
  if (IsSolved()) return;
  const std::string text = inputField ? inputField->text : std::string();
  int typed = 0;
  // One object that can still be zoomed is enough to refuse the answer; an unassigned one does not
  // block it.
  const bool zoomable = (zoomObject && zoomObject->isCanZoom) || (zoomObject2 && zoomObject2->isCanZoom);
  if (text.empty() || !ParseAnswer(text, &typed) || zoomable) {
    WrongAnswer();
    return;
  }
  if (typed == resultAnswer) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_FlyCount, FindNumberLevel,
    TV_FIELDS(SitScale, SitScale2, zoomObject, zoomObject2, lsObj, btOK, inputField, maxCanoScale)
    TV_METHODS(OnClickOK));
