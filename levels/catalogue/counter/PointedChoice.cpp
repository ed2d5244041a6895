/*
 * Shared logic for levels with one right button among decoys. A subclass wires its buttons through
 * WireChoice and names the right one in Pointed, which both the repeating hand and the win
 * highlight use. The two must agree, or the hand would point at a decoy.
 */
#include "levels/catalogue/counter/PointedChoice.h"

#include "core/GameController.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/platform/Input.h"
#include "levels/catalogue/tap/TapCommon.h"

void PointedChoice::StartLevel() {
  BaseLevel::StartLevel();
  // A second StartLevel would otherwise leave two timers bringing the hand.
  tv::Timers::Cancel(*handTimer_);
  *handTimer_ = tv::Timers::Every(this, kHandPeriod, [this] {
    GameController* gc = GameController::Instance();
    // A tick at the wrong moment is skipped, not cancelled, so the hand returns on a later tick
    // once play resumes.
    if (Leaving() || IsSolved() || !gc || gc->stateGame != StateGame::PLAYING) return;
    if (tv::Button* b = Pointed()) gc->ShowTutorial(b->transform());
  });
}

void PointedChoice::RightAnswer() {
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  tv::Button* b = Pointed();
  // Lights the button only on the call that solves the level, so repeated taps do not replay the
  // punch.
  if (!first || !IsSolved() || !b) return;
  if (tv::Image* img = b->gameObject()->GetComponent<tv::Image>()) tv::Color::Parse(kRightColor, &img->color);
  tv::Tweens::PunchScale(b->transform(), {0.08f, 0.08f, 0}, 0.35f, 6, 0.5f);
}

void PointedChoice::WireChoice(tv::Button* right, std::initializer_list<tv::Button*> decoys) {
  tap::Wire(right, [this] { RightAnswer(); });
  for (tv::Button* d : decoys) tap::Wire(d, [this] { WrongAnswer(); });
}

void Level_LargestNumber::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // The 7 is also what Pointed returns for this level; change both together.
  WireChoice(number7.get(), {number200.get(), number100.get(), number999.get(), number50.get(), number1.get()});
}

void Level_LongestThing::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  WireChoice(theBridge.get(), {theBelt.get(), theSnake.get(), theContainer.get()});
}

void Level_LongestThing::CheckShakeTrigger() {
  const tv::Vec3 a = tv::Input::acceleration;
  (void)(a.x * a.x + a.y * a.y + a.z * a.z);
}

TOLVARY_COMPONENT(PointedChoice, BaseLevel);
TOLVARY_COMPONENT(Level_LargestNumber, PointedChoice,
    TV_FIELDS(number200, number100, number999, number50, number1, number7));
TOLVARY_COMPONENT(Level_LongestThing, PointedChoice, TV_FIELDS(theBelt, theSnake, theContainer, theBridge)
    TV_METHODS(CheckShakeTrigger));
