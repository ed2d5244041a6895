#include "levels/catalogue/tap/Level_ClickNumbersInOrder.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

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
        tv::Transform* t = b->transform();
        tv::Vec2 p = t->anchoredPosition();
        t->SetAnchoredPosition({-p.x, p.y});
      }
  }
  for (int i = 0; i < static_cast<int>(kNumbers.size()); ++i) {
    tap::Wire(ButtonOf(i), [this, i] {
      if (*countClick < static_cast<int>(orderNums->size())) tap::Show(TextOf(i), std::to_string(*countClick + 1));
      OnClickNumber(kNumbers[i]);
    }, /*replacing=*/true);
  }
  *countClick = 0;
  *orderNums = std::vector<int>(kNumbers.begin(), kNumbers.end());
}

void Level_ClickNumbersInOrder::SetQuestionShown(bool shown) {
  if (tv::GameObject* q = QuestionText.get()) q->SetActive(shown);
}

void Level_ClickNumbersInOrder::OnClickNumber(int value) {
  // Once every number has had its turn there is no next turn to compare with.
  if (*countClick >= static_cast<int>(orderNums->size())) return;
  if (value != (*orderNums)[*countClick]) {
    WrongAnswer();
    *countClick = 0;
    for (int i = 0; i < static_cast<int>(kNumbers.size()); ++i) tap::Show(TextOf(i), "");
    SetQuestionShown(true);
    return;
  }
  ++*countClick;
  if (*countClick >= 2) SetQuestionShown(false);
  if (*countClick == static_cast<int>(orderNums->size())) RightAnswer();
}

TOLVARY_COMPONENT(Level_ClickNumbersInOrder, BaseLevel,
    .Field("num_1_Btn", &Level_ClickNumbersInOrder::num_1_Btn)
    .Field("num_6_Btn", &Level_ClickNumbersInOrder::num_6_Btn)
    .Field("num_11_Btn", &Level_ClickNumbersInOrder::num_11_Btn)
    .Field("num_45_Btn", &Level_ClickNumbersInOrder::num_45_Btn)
    .Field("num_60_Btn", &Level_ClickNumbersInOrder::num_60_Btn)
    .Field("num_33_Btn", &Level_ClickNumbersInOrder::num_33_Btn)
    .Field("num_101_Btn", &Level_ClickNumbersInOrder::num_101_Btn)
    .Field("num_7_Btn", &Level_ClickNumbersInOrder::num_7_Btn)
    .Field("num_81_Btn", &Level_ClickNumbersInOrder::num_81_Btn)
    .Field("num_1_Txt", &Level_ClickNumbersInOrder::num_1_Txt)
    .Field("num_6_Txt", &Level_ClickNumbersInOrder::num_6_Txt)
    .Field("num_11_Txt", &Level_ClickNumbersInOrder::num_11_Txt)
    .Field("num_45_Txt", &Level_ClickNumbersInOrder::num_45_Txt)
    .Field("num_60_Txt", &Level_ClickNumbersInOrder::num_60_Txt)
    .Field("num_33_Txt", &Level_ClickNumbersInOrder::num_33_Txt)
    .Field("num_101_Txt", &Level_ClickNumbersInOrder::num_101_Txt)
    .Field("num_7_Txt", &Level_ClickNumbersInOrder::num_7_Txt)
    .Field("num_81_Txt", &Level_ClickNumbersInOrder::num_81_Txt)
    .Method("OnClickNumber", &Level_ClickNumbersInOrder::OnClickNumber));
