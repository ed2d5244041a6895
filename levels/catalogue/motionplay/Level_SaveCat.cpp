/*
 * Polls the shake sensor each frame until a shake comes, then swaps the sleeping cat and its
 * nightmare for the awake cat and reports the right answer. Taps on either of the first two are
 * wrong answers.
 */
#include "levels/catalogue/motionplay/Level_SaveCat.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_SaveCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {catSleep.get(), nightMare.get()})
    if (b) b->onClick.AddListener([this] { WrongAnswer(); });
  if (catWakeUp) catWakeUp->SetActive(false);
  if (nightMare) nightMare->gameObject()->SetActive(true);
  if (catSleep) catSleep->gameObject()->SetActive(true);
}

void Level_SaveCat::OnFrame() {
  BaseLevel::OnFrame();
  if (!isEnd) CheckShakeTrigger();
}

void Level_SaveCat::CheckShakeTrigger() {
  if (!motion::ShakeTest(kShakeThreshold)) return;
  isShake = true;
  if (catWakeUp) catWakeUp->SetActive(true);
  if (nightMare) nightMare->gameObject()->SetActive(false);
  if (catSleep) catSleep->gameObject()->SetActive(false);
  RightAnswer();
}

void Level_SaveCat::RightAnswer() {
  BaseLevel::RightAnswer();
  // Set here rather than in CheckShakeTrigger(), so a win from any caller ends the polling.
  isEnd = true;
}

TOLVARY_COMPONENT(Level_SaveCat, BaseLevel, TV_FIELDS(catSleep, nightMare, catWakeUp));
