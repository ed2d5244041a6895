/*
 * A shake seen on a frame sets isShaken and shows the foam; the flag stays set, so a tap on
 * theBolt wins from then on and loses before. The other three bottles lose either way, and isEnd,
 * set by RightAnswer, silences all four.
 */
#include "levels/catalogue/shake/Level_FindSoda.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/shake/ShakeSense.h"

void Level_FindSoda::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto* b : {theBolt_2.get(), theBolt_3.get(), theBolt_4.get()})
    if (b) b->onClick.AddListener([this] { if (!isEnd) WrongAnswer(); });
  if (theBolt) theBolt->onClick.AddListener([this] { CheckAnswer(); });
}

void Level_FindSoda::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !shake::Shaken()) return;
  isShaken = true;
  if (bot) bot->SetActive(true);
}

void Level_FindSoda::CheckAnswer() {
  if (isEnd) return;
  if (isShaken) RightAnswer();
  else WrongAnswer();
}

void Level_FindSoda::RightAnswer() {
  BaseLevel::RightAnswer();
  isEnd = true;
}

TOLVARY_COMPONENT(Level_FindSoda, BaseLevel,
    TV_FIELDS(theBolt, theBolt_2, theBolt_3, theBolt_4, bot) TV_METHODS(CheckAnswer));
