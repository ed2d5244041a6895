// The levels won by holding several objects at once, one finger on each. Every holdable
// object wires its press to OnPointDown(i) and its release to OnPointUp(i), i from 1 to
// HoldCount(). The answer is decided when the first finger lifts: every object held at that
// moment wins, fewer is a wrong answer, and the player may try again.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class HoldCountLevel : public BaseLevel {
 public:
  // The objects to hold, in the order of their index (1 first): for reading only, the
  // template wires each one's press and release itself.
  std::vector<tv::Ref<tv::GameObject>> lsHoldObjects;
  // Optional: the picture of the result, shown (and the picture before it hidden) on the win.
  std::vector<tv::Ref<tv::GameObject>> lsShowOnRight;
  std::vector<tv::Ref<tv::GameObject>> lsHideOnRight;

  void OnFirstFrame() override;
  void RightAnswer() override;

  void OnPointDown(int indexHold);
  void OnPointUp(int indexHold);

  int countClick() const { return *countClick_; }
  bool held(int indexHold) const;

 protected:
  // How many objects must be held at once (2 or 3).
  virtual int HoldCount() const = 0;
  // Runs on the winning release, before RightAnswer().
  virtual void OnAllHeld() {}
  void Press(int indexHold);
  void CheckAnswer();
  void Release(int indexHold);

  tv::RuntimeOnly<bool> _hold1, _hold2, _hold3, isEnd;
  tv::RuntimeOnly<int> countClick_;

 private:
  bool* Flag(int indexHold);
};
