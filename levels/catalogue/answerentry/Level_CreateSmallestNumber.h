// "Make the smallest number": three digit slots, a keypad and a loose bar. 100 is the smallest
// three-digit number that comes to mind, but with the bar as a minus sign -999 is smaller: OK
// wins when 9 was pressed exactly three times since the last wrong answer (presses on full
// slots and across a clear count too). Where the bar lies does not change the answer; dropped
// on its place in front of the slots (within kSnapReach) it stays there as the minus sign.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_CreateSmallestNumber : public BaseLevel {
 public:
  static constexpr float kSnapReach = 0.1f;  // world units
  static constexpr int kNines = 3;

  tv::Ref<tv::GameObject> theLine;     // the bar, a DragUI
  tv::Ref<tv::GameObject> theLineMid;  // its place in front of the slots
  std::vector<tv::Ref<tv::Text>> theTexts;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void OnClickNumber(int n);
  void OnClickOK();
  void OnClickClear();
  void EndDrag();
  int countClick9() const { return countClick9_.value; }

 private:
  void ResetUpdateUI();
  void PlaceLine(bool onMid);
  tv::RuntimeOnly<tv::Vec3> posStarttheLine;
  tv::RuntimeOnly<bool> isEnd, isMoveLine;
  tv::RuntimeOnly<int> countClick9_;
};
