/*
 * Counts presses on two buttons and accepts exactly three green ones, then five yellow. The click
 * handlers share both counters; a press out of order goes through WrongAnswer, which zeroes them
 * and draws a new moment for the look-alike. Solving sets isEnd, after which both handlers ignore
 * taps.
 */
#include "levels/catalogue/shake/Level_GreenYellowButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/Helper.h"

namespace {
std::string Counter(int n) { return n > 0 ? "x" + std::to_string(n) : std::string(); }
}  // namespace

void Level_GreenYellowButtons::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  isCanClick = true;
  tap::Wire(theYellow.get(), [this] { OnClickYellow(); });
  tap::Wire(theGreen.get(), [this] { OnClickGreen(); });
  tap::Wire(theYellow_GreenFake.get(), [this] { WrongAnswer(); });
  DrawFakeAt();
  DrawCounters();
}

void Level_GreenYellowButtons::DrawFakeAt() { fakeAt = tv::Random::Range(2, 5); }

void Level_GreenYellowButtons::DrawCounters() {
  tap::Show(theTextGreen.get(), Counter(countGreen));
  tap::Show(theTextYellow.get(), Counter(countYellow));
}

void Level_GreenYellowButtons::UpdateText() {
  BaseLevel::UpdateText();
  DrawCounters();
}

void Level_GreenYellowButtons::OnClickGreen() {
  if (isEnd) return;
  ++countGreen;
  DrawCounters();
  // After a wrong answer yellow stays shut until this third press. A fourth green is wrong even
  // when yellow presses lie between, which is what keeps the order.
  if (countGreen == kGreenPresses) isCanClick = true;
  else if (countGreen > kGreenPresses) WrongAnswer();
}

void Level_GreenYellowButtons::OnClickYellow() {
  if (isEnd) return;
  ++countYellow;
  DrawCounters();
  if (countGreen < kGreenPresses || !isCanClick) {
    WrongAnswer();
    return;
  }
  if (countYellow == fakeAt) {
    if (theYellow_GreenFake) theYellow_GreenFake->gameObject()->SetActive(true);
    // The id is kept so that WrongAnswer can stop the pending hide; a hide left over from one try
    // could otherwise cut short the look-alike of the next.
    hideFake = Helper::StartAction(this, [this] {
      if (theYellow_GreenFake) theYellow_GreenFake->gameObject()->SetActive(false);
    }, kFakeSeconds);
  } else if (countYellow == kYellowPresses) {
    RightAnswer();
  }
}

void Level_GreenYellowButtons::WrongAnswer() {
  if (IsSolved()) return;
  countGreen = countYellow = 0;
  isCanClick = false;
  DrawCounters();
  if (hideFake) tv::Routines::Stop(hideFake);
  hideFake = 0;
  if (theYellow_GreenFake) theYellow_GreenFake->gameObject()->SetActive(false);
  DrawFakeAt();
  BaseLevel::WrongAnswer();
}

void Level_GreenYellowButtons::RightAnswer() {
  isEnd = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_GreenYellowButtons, BaseLevel,
    TV_FIELDS(theYellow, theGreen, theYellow_GreenFake, theTextYellow, theTextGreen)
    TV_METHODS(OnClickGreen, OnClickYellow));
