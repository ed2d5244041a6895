// "Find the radio.": a cluttered shelf of boxy things with knobs and grilles (a television,
// a speaker, a toaster, a lunch box), and a heap of books. The radio is behind the books, only
// its aerial showing above them. Tapping the aerial (the radio) wins and the radio plays;
// tapping a decoy, or dragging one away, is wrong and the decoy goes back. After the radio,
// nothing is wrong any more.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_FindRadio : public BaseLevel {
 public:
  std::vector<tv::Ref<tv::Button>> theWrongs;  // the decoys; the movable ones wire BeginDragWrong/EndDragWrong
  tv::Ref<tv::Button> theRadio;
  tv::Ref<tv::GameObject> radioOn;  // shown with the answer: the radio plays

  void OnFirstFrame() override;
  void RightAnswer() override;
  void WrongAnswer() override;

 private:
  tv::RuntimeOnly<bool> isEnd;
};
