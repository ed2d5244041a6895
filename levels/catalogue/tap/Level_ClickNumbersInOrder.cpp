/*
 * Plays a tap-in-turn puzzle on nine buttons. Setup gives each button a closure that writes the
 * turn beside the number and then passes the number to OnClickNumber, which compares it with the
 * entry of orderNums at countClick. That counter ties the parts together: the turn written and the
 * number expected both come from it, and a wrong tap takes it back to 0.
 */
#include "levels/catalogue/tap/Level_ClickNumbersInOrder.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

// ButtonOf, TextOf and kNumbers are matched by index alone, so their orders must stay the same:
// index 3 is 45 in each. The index is not checked and must be 0 to 8.
tv::Button* Level_ClickNumbersInOrder::ButtonOf(int i) const {
  const tv::Ref<tv::Button>* all[] = {&num_1_Btn, &num_6_Btn, &num_11_Btn, &num_45_Btn, &num_60_Btn,
                                      &num_33_Btn, &num_101_Btn, &num_7_Btn, &num_81_Btn};
  return all[i]->get();
}

tv::Text* Level_ClickNumbersInOrder::TextOf(int i) const {
  const tv::Ref<tv::Text>* all[] = {&num_1_Txt, &num_6_Txt, &num_11_Txt, &num_45_Txt, &num_60_Txt,
                                    &num_33_Txt, &num_101_Txt, &num_7_Txt, &num_81_Txt};
  return all[i]->get();
}

void Level_ClickNumbersInOrder::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::LocalizeDigits(gameObject());
  // The grid is read like the question's language: in Persian each row runs from the right.
  if (tap::RightToLeft()) {
    for (int i = 0; i < static_cast<int>(kNumbers.size()); ++i)
      if (tv::Button* b = ButtonOf(i)) {
        // Flipping the sign of x mirrors the grid while the indexes stay as they are: a button at
        // x = -200 moves to 200, and the expected order needs no second list.
        tv::Transform* t = b->transform();
        tv::Vec2 p = t->anchoredPosition();
        t->SetAnchoredPosition({-p.x, p.y});
      }
  }
  for (int i = 0; i < static_cast<int>(kNumbers.size()); ++i) {
    tap::Wire(ButtonOf(i), [this, i] {
      // The label has to be written first, because OnClickNumber changes countClick. After two
      // right taps the third writes "3"; once all nine are done the check stops a "10".
      if (*countClick < static_cast<int>(orderNums->size())) tap::Show(TextOf(i), std::to_string(*countClick + 1));
      OnClickNumber(kNumbers[i]);
    }, /*replacing=*/true);
  }
  *countClick = 0;
  *orderNums = std::vector<int>(kNumbers.begin(), kNumbers.end());
}

void Level_ClickNumbersInOrder::SetQuestionShown(bool shown) { ShowQuestion(shown); }

void Level_ClickNumbersInOrder::OnClickNumber(int value) {
  // Once every number has had its turn there is no next turn to compare with.
  if (*countClick >= static_cast<int>(orderNums->size())) return;
  if (value != (*orderNums)[*countClick]) {
    WrongAnswer();
    *countClick = 0;
    // This also wipes the turn that the wrong tap itself has just written.
    for (int i = 0; i < static_cast<int>(kNumbers.size()); ++i) tap::Show(TextOf(i), "");
    SetQuestionShown(true);
    return;
  }
  ++*countClick;
  if (*countClick >= 2) SetQuestionShown(false);
  if (*countClick == static_cast<int>(orderNums->size())) RightAnswer();
}

TOLVARY_COMPONENT(Level_ClickNumbersInOrder, BaseLevel,
    TV_FIELDS(num_1_Btn, num_6_Btn, num_11_Btn, num_45_Btn, num_60_Btn, num_33_Btn, num_101_Btn, num_7_Btn,
        num_81_Btn, num_1_Txt, num_6_Txt, num_11_Txt, num_45_Txt, num_60_Txt, num_33_Txt, num_101_Txt,
        num_7_Txt, num_81_Txt)
    TV_METHODS(OnClickNumber));
