/*
 * Adds up three picked balls and judges the sum on the third. OnFrame lets a swipe turn the 9, and
 * once it is upside down sets isSwap and picks it through SetInt, where the other numbers are
 * added too. countAdd is both the number of picks so far and the next slot to fill.
 */
#include "levels/catalogue/questionword/Level_Select3Balls.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// The look index of a ball's number (1 -> 0, 3 -> 1, ... 15 -> 7); -1 for any other number.
int LookOf(int number) { return number >= 1 && number <= 15 && number % 2 == 1 ? (number - 1) / 2 : -1; }
}  // namespace

void Level_Select3Balls::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  rememberIndex9 = -1;
  countAdd = 0;
  sum = 0;
  for (auto& slot : viewNumber)
    if (slot) slot->gameObject()->SetActive(false);
}

void Level_Select3Balls::OnFrame() {
  BaseLevel::OnFrame();
  if (isSwap || !number9) return;
  swipe_.Track(number9.get());
  const float z = motion::Angle360(number9->eulerAngles().z);
  // A turn short of 180 or already past 200 leaves the ball a 9. Once isSwap is set, OnFrame stops
  // tracking the swipe.
  if (z >= kMinAngle && z <= kMaxAngle) {
    isSwap = true;
    SetInt(9);  // the turned ball is chosen as a 6 at once
  }
}

void Level_Select3Balls::ShowInSlot(int slot, int look, bool upsideDown) {
  if (slot < 0 || slot >= static_cast<int>(viewNumber.size()) || !viewNumber[slot]) return;
  tv::Transform* view = viewNumber[slot].get();
  view->gameObject()->SetActive(true);
  // Flipping both axes is a half turn. The upright scale is written out as well, so a slot flipped
  // earlier comes back the right way up.
  view->SetLocalScale(upsideDown ? tv::Vec3{-1, -1, 1} : tv::Vec3{1, 1, 1});
  if (look < 0 || look >= static_cast<int>(spNumber.size()) || !spNumber[look]) return;
  tv::Transform* ball = spNumber[look].get();
  auto* from = ball->gameObject()->GetComponent<tv::Image>();
  auto* to = view->gameObject()->GetComponent<tv::Image>();
  if (from && to) {
    to->sprite = from->sprite;
    to->color = from->color;
  }
  tv::Transform* fromNum = ball->Find("Num");
  tv::Transform* toNum = view->Find("Num");
  auto* a = fromNum ? fromNum->gameObject()->GetComponent<tv::Text>() : nullptr;
  auto* b = toNum ? toNum->gameObject()->GetComponent<tv::Text>() : nullptr;
  if (a && b) b->SetText(a->text);
}

void Level_Select3Balls::SetInt(int number) {
  if (countAdd >= kPicks || IsSolved()) return;
  const int look = LookOf(number);
  // A number without a look, such as 4 or 17, costs no pick.
  if (look < 0) return;
  const int slot = countAdd;
  if (number == 9) {
    if (isSwap) {
      sum += 6;
      rememberIndex9 = slot;
    } else {
      sum += 9;
    }
    ShowInSlot(slot, look, isSwap);
  } else {
    sum += number;
    ShowInSlot(slot, look, false);
  }
  ++countAdd;
  if (countAdd < kPicks || judged_) return;
  judged_ = true;
  // Unturned, 9 + 11 + 13 makes 33 and misses.
  if (sum == kTarget) {
    RightAnswer();
  } else {
    // Leaving is tested when the delay ends, since the level may have begun to close meanwhile.
    tv::Timers::After(this, kWrongDelay, [this] {
      if (!Leaving()) WrongAnswer();
    });
  }
}

void Level_Select3Balls::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_Select3Balls, BaseLevel,
    TV_FIELDS(viewNumber, spNumber, number9)
    TV_METHODS(SetInt, TouchKimDai));
