// "How many mushrooms are in the forest?": none is to be seen until it rains. Two taps on the
// cloud make it rain and four mushrooms come up; the counter then has to say 4.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "levels/catalogue/counter/CounterLevel.h"

class Level_MushroomCount : public CounterLevel {
 public:
  std::vector<tv::Ref<tv::GameObject>> mushroom;
  tv::Ref<tv::Button> cloud;
  tv::Ref<tv::GameObject> imgThemeRain;
  std::vector<std::string> sprCloud;  // the cloud after 0, 1, 2, ... taps

  void OnFirstFrame() override;
  void OnClickCloud();
  int taps() const { return countTap.value; }

 protected:
  void ChooseAnswer() override;
  bool CounterAccepted() const override { return *countTap >= *countNeedTap; }

 private:
  void ShowCloud();
  tv::RuntimeOnly<int> countTap, countNeedTap;
};
