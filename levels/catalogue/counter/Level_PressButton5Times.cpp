/*
 * Counts presses of one button and, partway, lays a second button over it that resets everything
 * when pressed. The count, its label and the cover's visibility change together in OnClick and
 * WrongAnswer, while EndDrag only decides where a dropped cover rests.
 */
#include "levels/catalogue/counter/Level_PressButton5Times.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_PressButton5Times::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(theButton.get(), [this] { OnClick(); });
  tap::Wire(theYellowButton.get(), [this] { WrongAnswer(); });
}

void Level_PressButton5Times::UpdateText() {
  BaseLevel::UpdateText();
  ShowCount();
}

void Level_PressButton5Times::ShowCount() {
  // Zero shows nothing; after that the label reads "x1", "x2" and so on.
  tap::Show(theText.get(), *countCLick == 0 ? std::string() : "x" + std::to_string(*countCLick));
}

void Level_PressButton5Times::CoverButton() {
  if (!theYellowButton || !theButton) return;
  theYellowButton->transform()->SetPosition(theButton->transform()->position());
}

void Level_PressButton5Times::OnClick() {
  if (*isEnd) return;
  ++*countCLick;
  ShowCount();
  // Acts only while the cover is hidden, so one dragged aside at press 3 stays there for presses 4
  // and 5.
  if (*countCLick >= kCoverFrom && theYellowButton && !theYellowButton->gameObject()->activeSelf()) {
    CoverButton();
    theYellowButton->gameObject()->SetActive(true);
    theYellowButton->transform()->SetLocalScale({0.3f, 0.3f, 1});
    tv::Tweens::Scale(theYellowButton->transform(), 1.0f, 0.25f).SetEase(tv::Ease::OutBack);
  }
  if (*countCLick == kPresses) RightAnswer();
}

void Level_PressButton5Times::RightAnswer() {
  *isEnd = true;
  BaseLevel::RightAnswer();
}

void Level_PressButton5Times::WrongAnswer() {
  // A press on the cover after the win must not reset the count.
  if (IsSolved()) return;
  *countCLick = 0;
  if (theYellowButton) {
    tv::Tweens::Kill(theYellowButton->transform(), true);
    theYellowButton->gameObject()->SetActive(false);
    // Puts the hidden cover back over the button, undoing any drag.
    CoverButton();
  }
  ShowCount();
  BaseLevel::WrongAnswer();
}

void Level_PressButton5Times::EndDrag() {
  if (!theYellowButton || !theButton) return;
  const tv::Vec3 d = theYellowButton->transform()->position() - theButton->transform()->position();
  // Compares squares, which spares a square root: an offset of 0.6 by 0.7 gives 0.85, under 1, and
  // snaps back; 0.8 by 0.7 gives 1.13 and stays.
  if (d.SqrLength() < kSnapDistance * kSnapDistance) CoverButton();
}

TOLVARY_COMPONENT(Level_PressButton5Times, BaseLevel, TV_FIELDS(theButton, theYellowButton, theText)
    TV_METHODS(OnClick, EndDrag));
