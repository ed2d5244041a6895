// "Match all the pairs without a single mistake": the cards show their faces until play
// starts, then turn face down. A matching pair stays up; one mismatch anywhere turns every card
// face down again (wrong). Eight pairs win. The look before play is the one chance to learn
// where the pairs lie (the level's restart shows them again).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_MatchCards : public BaseLevel {
 public:
  static constexpr int kPairs = 8;
  static constexpr float kHalfFlip = 0.08f;
  static constexpr float kMismatchDelay = 0.2f;

  std::vector<tv::Ref<tv::Image>> cardsImg;
  std::string iconUpsideDown;  // the card back
  tv::Ref<tv::GameObject> tabToPlayObj;
  tv::Ref<tv::Button> tabToPlayBtn;

  void OnFirstFrame() override;
  void Startlevel();
  // data: "pair.index", the card's pair number and its index in cardsImg.
  void OnClickCard(const std::string& data);

  int numMatch() const { return numMatch_.value; }
  int currentChoice() const { return currentIDCardChoice_.value; }

 private:
  void Flip(int index, const std::string& sprite);
  void ResetGame();
  tv::RuntimeOnly<std::vector<std::string>> rememeberSptCardsImg_;
  tv::RuntimeOnly<std::vector<int>> idCardMatch_;
  tv::RuntimeOnly<int> currentIDCardChoice_, numMatch_;
  tv::RuntimeOnly<bool> isEnd_, isResetting_;
};
