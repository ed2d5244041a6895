// Ten balls make a triangle pointing up; move three of them so that it points down. Only the
// three corner balls moved to the three corners of the turned triangle (slots 9, 12 and 20)
// do it. A ball let go off every slot goes back and is no move; a placed ball stays put; the
// third move decides, and a wrong arrangement puts every ball back. The hint shows the three
// moves and then puts everything back, the count of moves too.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_Move3Balls;

// On every ball and every slot; the slots are tagged "Player".
class Level_Move3Balls_Player : public tv::Component {
 public:
  int ID = 0;                             // index in the level's lsPlayer
  tv::Ref<Level_Move3Balls> level_Current;
  bool isObjectCheckDone = false;         // one of the three balls that count
  bool isCheckDone = false;               // sits in a target slot
  int ID_Trigger = -1;                    // the slot overlapped, -1 for none
  tv::Vec3 posStart;                      // local position when the level started
  std::vector<int> arrIDDone = {9, 12, 20};
  std::vector<int> arrIDSwap = {4, 8, 9, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22};

  void Start() override;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
  void OnTriggerExit2D(tv::Collider2D* other) override;
  // Bound to the ball's end drag.
  void EndDrag();
  // Back to the start, no slot, not done.
  void ResetPos();
  // Its image takes touches or not.
  void SetTouchable(bool on);

 private:
  static bool Contains(const std::vector<int>& ids, int id);
};

class Level_Move3Balls : public BaseLevel {
 public:
  static constexpr int kMovesToJudge = 3;
  static constexpr float kHintMoveSeconds = 1.0f;
  static constexpr float kHintHoldSeconds = 1.5f;

  std::vector<tv::Ref<Level_Move3Balls_Player>> lsPlayer;      // every ball and slot, by ID
  std::vector<tv::Ref<Level_Move3Balls_Player>> lsPlayerMain;  // the three balls that count
  int amountSwap = 0;                                          // moves made

  void WrongAnswer() override;
  void UseHint() override;
  void CheckDone();
  void ResetAllPos();
  void SetAllTouchable(bool on);

  bool HintShowing() const { return hintShowing_; }

 private:
  bool hintShowing_ = false;
};
