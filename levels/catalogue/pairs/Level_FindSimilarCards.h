// "Turn the cards and find the five pairs": the faces are hidden, but the backs are not all
// the same: twin cards carry the same emblem on their backs. A wrong pair reloads the board
// a second later, so guessing does not get far.
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/pairs/PairsCommon.h"
#include "levels/framework/BaseLevel.h"

class Level_FindSimilarCards_Button;

class Level_FindSimilarCards : public BaseLevel {
 public:
  std::vector<tv::Ref<Level_FindSimilarCards_Button>> lsAva;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  void Onclick(int index, int id);

  int pairsFound() const { return board_->found; }

 private:
  tv::RuntimeOnly<pairs::Board> board_;
  tv::RuntimeOnly<bool> failed_;
};

// One card: the level, its place in the list, the id it shares with its twin, the image that
// shows its back and the face it turns to.
class Level_FindSimilarCards_Button : public tv::Component {
 public:
  tv::Ref<Level_FindSimilarCards> levelCurrent;
  int index = 0;
  int id = 0;
  tv::Ref<tv::Image> viewBtn;
  tv::SpriteName spDone;

  void CheckButton();
};
