/*
 * Follows a fixed sequence by measuring distances every frame: the held pin joins the tweezers,
 * then the tweezers pluck the hair. attached_ and hairOut_ record the two steps and are not taken
 * back. OnClickOK accepts 0 only after the second.
 */
#include "levels/catalogue/findnumber/Level_HairCount.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

namespace {
float Dist(tv::Transform* a, tv::Transform* b) {
  // Depth is ignored, so objects on different layers can still meet.
  const tv::Vec3 d = a->position() - b->position();
  return tv::Vec2{d.x, d.y}.Length();
}
}  // namespace

void Level_HairCount::OnFirstFrame() {
  FindNumberLevel::OnFirstFrame();
  tap::Wire(btOK.get(), [this] { OnClickOK(); });
  resultAnswer = 0;
  if (pinOnTongder) pinOnTongder->SetActive(false);
  if (hairOnTongder) hairOnTongder->SetActive(false);
}

void Level_HairCount::ChoicePin(bool held) { *pinHeld_ = held; }

void Level_HairCount::OnFrame() {
  FindNumberLevel::OnFrame();
  if (*hairOut_ || !tongder) return;
  tv::Transform* tweezers = tongder->transform();
  if (!*attached_) {
    // Being close is not enough: ChoicePin must have marked the pin as held, so a pin that merely
    // lies near the tweezers does not attach.
    if (*pinHeld_ && pinObj && Dist(pinObj->transform(), tweezers) <= kAttachDistance) {
      *attached_ = true;
      *pinHeld_ = false;
      pinObj->gameObject()->SetActive(false);
      if (tongderOpen) tongderOpen->SetActive(false);
      if (pinOnTongder) pinOnTongder->SetActive(true);
    }
    // Leaving here keeps the hair out of reach until the pin is on; plucking is tested from the
    // next frame at the earliest.
    return;
  }
  if (hairObj && hairObj->activeSelf() && Dist(hairObj->transform(), tweezers) <= kPluckDistance) {
    hairObj->SetActive(false);
    *hairOut_ = true;
    if (hairOnTongder) hairOnTongder->SetActive(true);
    // Dragging ends before the move starts, so the pointer and the tween don't both steer the
    // tweezers.
    tongder->SetActiveDrag(false);
    if (tongderRest) {
      tv::Tweens::Move(tweezers, tongderRest->position(), 0.4f).SetEase(tv::Ease::OutQuad);
    }
  }
}

void Level_HairCount::OnClickOK() {
  if (IsSolved()) return;
  const std::string text = inputField ? inputField->text : std::string();
  int typed = 0;
  // typed starts at 0, which is also the answer, so the result of ParseAnswer has to be tested
  // too: text that fails to parse must not count as a 0.
  if (*hairOut_ && ParseAnswer(text, &typed) && typed == resultAnswer) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_HairCount, FindNumberLevel,
    TV_FIELDS(pinObj, tongder, hairObj, btOK, inputField, tongderOpen, pinOnTongder, hairOnTongder, tongderRest)
    TV_METHODS(ChoicePin, OnClickOK));
