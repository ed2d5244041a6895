/*
 * Waits for the phone to be turned over, then opens the chest and slides the extra key out, while
 * the OK button checks the typed number. isEnd joins the two halves: it stops the tilt test and
 * lets an answer count.
 */
#include "levels/catalogue/motion/Level_KeyCount.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_KeyCount::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btOK) btOK->onClick.AddListener([this] { OnClickOK(); });
  resultAnswer = 12;
}

void Level_KeyCount::OnFrame() {
  BaseLevel::OnFrame();
  if (!isEnd) Acceleration();
}

void Level_KeyCount::Acceleration() {
  if (!motion::TurnedOver()) return;
  isEnd = true;
  if (chestImg) chestImg->sprite = iconChestOpen;
  if (TransformKey) {
    TransformKey->gameObject()->SetActive(true);
    if (EndKeyMove)
      tv::Tweens::LocalMove(TransformKey.get(), EndKeyMove->localPosition(), kKeyMoveSeconds)
          ->SetEase(tv::Ease::Linear);
  }
}

void Level_KeyCount::OnClickOK() {
  int typed = 0;
  const std::string text = inputField ? inputField->text : std::string();
  // Even a correct 12 is wrong while the chest is shut, as is empty text or text that ParseAnswer
  // rejects.
  if (isEnd && !text.empty() && ParseAnswer(text, &typed) && typed == resultAnswer) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_KeyCount, BaseLevel,
    TV_FIELDS(chestImg, iconChestOpen, btOK, inputField, TransformKey, EndKeyMove));
