#include "levels/catalogue/typed/Level_NameOf5thSon.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/typed/TypedAnswer.h"
#include "localization/Localization.h"

void Level_NameOf5thSon::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btOK) btOK->onClick.AddListener([this] { CheckAnswer(); });
  // Chosen once: a language change during the level keeps the name the riddle was asked with.
  const std::string language = Localization::language();
  for (const auto& [name, answer] : answers)
    if (name == language) resultAnswer = answer;
  if (language == "Persian") resultAnswer = answerPersian;
}

void Level_NameOf5thSon::RightAnswer() {
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  if (first && IsSolved()) typed::ShowSolved(showOnRight.get(), hideOnRight.get());
}

void Level_NameOf5thSon::CheckAnswer() {
  const std::string text = inputField ? inputField->text : std::string();
  // No name for this language: nothing typed can be right.
  if (text.empty() || resultAnswer.empty()) {
    WrongAnswer();
    return;
  }
  if (typed::UpperCase(text) == typed::UpperCase(resultAnswer)) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_NameOf5thSon, BaseLevel,
    TV_FIELDS(btOK, inputField, answers, answerPersian, showOnRight, hideOnRight)
    TV_METHODS(CheckAnswer));
