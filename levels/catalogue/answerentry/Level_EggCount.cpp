/*
 * Ties the answer to the hen's height: OnFrame watches for a lift past kLiftY and sends her up
 * once, while CheckAnswer asks for both her height and the right number.
 */
#include "levels/catalogue/answerentry/Level_EggCount.h"

#include <string>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"

void Level_EggCount::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btOK) btOK->onClick.AddListener([this] { CheckAnswer(); });
}

bool Level_EggCount::Raised() const { return player && player->transform()->localPosition().y > kLiftY; }

void Level_EggCount::OnFrame() {
  if (*lifted_ || !Raised()) return;
  *lifted_ = true;
  // Dragging ends first, so that the drag and the tween don't both set her position.
  if (auto* drag = player->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  tv::Tweens::LocalMoveY(player->transform(), kRestY, kRiseSeconds);
}

void Level_EggCount::CheckAnswer() {
  const std::string text = inputField ? inputField->text : std::string();
  int typed = 0;
  // The height is tested at the press itself: 7 typed with the hen at y 70 or lower is wrong.
  if (Raised() && !text.empty() && ParseAnswer(text, &typed) && typed == kAnswer) RightAnswer();
  else WrongAnswer();
}

void Level_EggCount::RightAnswer() {
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  if (first && IsSolved() && showOnRight) showOnRight->SetActive(true);
}

TOLVARY_COMPONENT(Level_EggCount, BaseLevel,
    TV_FIELDS(btOK, inputField, player, showOnRight)
    TV_METHODS(CheckAnswer));
