/*
 * Sends decoy taps to WrongAnswer and the radio's tap to RightAnswer. The two share isEnd: once it
 * is set, wrong answers are dropped and radioOn is not activated a second time.
 */
#include "levels/catalogue/tapfind/Level_FindRadio.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_FindRadio::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto& b : theWrongs) tap::Wire(b.get(), [this] { WrongAnswer(); });
  tap::Wire(theRadio.get(), [this] { RightAnswer(); });
}

void Level_FindRadio::RightAnswer() {
  if (!*isEnd && radioOn) radioOn->SetActive(true);
  *isEnd = true;
  BaseLevel::RightAnswer();
}

void Level_FindRadio::WrongAnswer() {
  if (*isEnd) return;
  BaseLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_FindRadio, BaseLevel, TV_FIELDS(theWrongs, theRadio, radioOn));
