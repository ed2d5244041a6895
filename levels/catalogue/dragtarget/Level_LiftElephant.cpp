/*
 * Copies the weight tag's number into the visible label and, once that number is low enough, lets
 * the elephant be dragged. From then on each frame compares the elephant's height with that of
 * end, and reaching it wins.
 */
#include "levels/catalogue/dragtarget/Level_LiftElephant.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_LiftElephant::OnFrame() {
  BaseLevel::OnFrame();
  if (!txtWeight) return;
  if (txtShown) {
    std::string shown = tap::Digits(txtWeight->text);
    if (txtShown->text != shown) txtShown->SetText(shown);
  }
  if (isEnd) return;
  int weight = 0;
  // Text that ParseAnswer rejects leaves the elephant locked. Once a weight is accepted the field
  // turns read-only, so the player cannot change it afterwards.
  if (!isCanLift && BaseLevel::ParseAnswer(txtWeight->text, &weight) && weight <= kLightEnough) {
    isCanLift = true;
    if (voi) voi->raycastTarget = true;
    txtWeight->readOnly = true;
    if (auto* background = txtWeight->gameObject()->GetComponent<tv::Image>()) background->raycastTarget = false;
  }
  if (isCanLift && voi && end && voi->transform()->position().y >= end->position().y) {
    isEnd = true;
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_LiftElephant, BaseLevel, TV_FIELDS(voi, txtWeight, end, txtShown));
