// "Win this game of XO!": the opponent always answers the first nought. The O of "XO" in the
// question drags down onto the board as a nought of its own, and with it the player's next
// nought wins. The board never checks for a line: two noughts in one turn are the win.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_WinXO_1 : public BaseLevel {
 public:
  static constexpr const char* kLetterName = "theOtext";
  static constexpr float kSnap = 0.35f;          // world units from the letter to a cell
  static constexpr float kRestartSeconds = 1.f;  // the board starts again after the cross
  static constexpr float kPlacedScale = 2.4f;    // the letter grows to a nought's size on the board

  std::vector<tv::Ref<tv::Button>> btNodes;  // the nine cells
  std::vector<tv::Ref<tv::GameObject>> imgONodes, imgXNodes;
  // The question laid out per language; exactly one is shown (English for any other).
  tv::Ref<tv::GameObject> English, Vietnamese, Russian, Spanish, French, Japanese, Korean, Thai, Arabic,
      Chinese, Portuguese, German, Italian, Indonesian, Turkish, Persian;

  void OnFirstFrame() override;
  void UpdateText() override;
  void WrongAnswer() override;
  void EndDrag();
  void SetNode(int index);

  int LetterCell() const { return indexOtext; }
  tv::Transform* Letter() const { return theOtext.get(); }

 private:
  void ShowLanguageQuestion();
  void FindLetter();
  void CheckAnswer();
  void RestartBoard();
  void SetLetterTouchable(bool on);
  tv::GameObject* QuestionFor(const std::string& language) const;

  tv::Ref<tv::Transform> theOtext;
  tv::Vec3 startLocal_;
  int indexOtext = -1;
  bool isCanDrag = true, playerTurn = true, started_ = false;
};
