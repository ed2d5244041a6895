// "Pair up the pictures in 30 seconds": ten animal tiles, five pairs, and look-alikes among
// them (a cat face and a whole cat are not a pair). The countdown starts with the first tap;
// a wrong pair, or the time running out, reloads the board a second later.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/pairs/PairsCommon.h"
#include "levels/framework/BaseLevel.h"

class Level_FindSimilarAnimals_Button;

class Level_FindSimilarAnimals : public BaseLevel {
 public:
  static constexpr float kSeconds = 30;

  std::vector<tv::Ref<Level_FindSimilarAnimals_Button>> lsAva;
  tv::Ref<tv::Text> txtTimeReset;  // the countdown

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void Onclick(int index, int id);

  float timeLeft() const { return time_.value; }
  bool started() const { return started_.value; }
  int pairsFound() const { return board_->found; }

 private:
  void ShowTime();
  tv::RuntimeOnly<pairs::Board> board_;
  tv::RuntimeOnly<float> time_;
  tv::RuntimeOnly<bool> started_, failed_;
};

// One animal tile: its place in the level's list and the id it shares with its twin.
class Level_FindSimilarAnimals_Button : public tv::Component {
 public:
  tv::Ref<Level_FindSimilarAnimals> levelCurrent;
  int index = 0;
  int id = 0;

  void CheckButton();
};
