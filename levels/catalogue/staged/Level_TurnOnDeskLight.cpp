/*
 * A fitting bulb dragged to the socket snaps into place and sets isLight; the switch then reads
 * that flag to choose between a wrong answer and the lit lamp. Nothing clears the flag, so the
 * bulb goes in once.
 */
#include "levels/catalogue/staged/Level_TurnOnDeskLight.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/staged/StagedCommon.h"
#include "levels/framework/ZoomObject.h"

void Level_TurnOnDeskLight::OnDragLight() {
  if (isLight || !lightObj || !pubObj) return;
  tv::Transform* bulb = lightObj->transform();
  if (bulb->childCount() == 0) return;
  tv::Transform* part = bulb->GetChild(0);
  // The size comes from the child, the part that scales. With the default limits, a child at 1.5
  // is refused however near the socket it is, and one at 1.05 fits.
  const float s = part->localScale().x;
  if (s < minScaleLight || s > maxScaleLight) return;
  if (!staged::Reaches(bulb, pubObj.get(), kReach)) return;
  bulb->SetPosition(pubObj->position());
  lightObj->isCanActive = false;
  if (ZoomObject* z = part->GetComponent<ZoomObject>()) z->SetEnabled(false);
  isLight = true;
}

void Level_TurnOnDeskLight::CheckOnLight() {
  if (!isLight) {
    WrongAnswer();
    return;
  }
  staged::Show(congTacImg.get(), congTacOnSpr);
  if (glow) glow->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_TurnOnDeskLight, BaseLevel,
                  TV_FIELDS(minScaleLight, maxScaleLight, lightObj, pubObj, congTacImg, congTacOnSpr, glow)
                  TV_METHODS(OnDragLight, CheckAnswres, CheckOnLight));
