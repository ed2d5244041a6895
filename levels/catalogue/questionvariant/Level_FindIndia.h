// "Find India": the question and its picture are drawn per language, each with its own pun:
// the country hides in the name of something in the picture (in Persian the watermelon,
// hendevaneh, starts with Hend). The taps are wired in the template: the pun is right, the
// map and the other things are wrong.
#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_FindIndia : public BaseLevel {
 public:
  std::map<std::string, tv::Ref<tv::GameObject>> QuestionTexts;  // by system language name
  tv::Ref<tv::GameObject> QuestionTextsPersian;

  void UpdateText() override;
};
