// Developer shortcuts (present with --dev only).
//
// Keys, first match only: Right arrow next level, Left arrow previous level, R reset the level,
// L switch English <-> Persian, T make the daily reward due again, W make the lucky box due
// again, K +999 hints. (Plain letters and arrows: the phone emulation keeps Alt combinations,
// the number pad, Insert/Delete and Page Up/Down, see docs/controls.md. Nothing acts while a
// text field has focus.)
//
// Hidden double taps: two presses less than 0.5 s apart (game time) in a hot zone: the right
// edge (x > 90 % of the width) next level, the left edge (x < 10 %) previous level, the top
// edge (y > 90 % of the height) +999 hints and a rewarded video without callbacks.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

class CheatEngine : public tv::Component {
 public:
  static constexpr float DoubleClickTimeThreshold = 0.5f;
  static constexpr float kNoTap = -1e9f;

  static CheatEngine* Instance() { return _instance.get(); }
  // Creates the (kept) developer object when there is none.
  static CheatEngine* Create();

  double lastClickTime = kNoTap;

  void AddKeys();
  void TestNotifs() {}
  void ChangeLanguage();

  void Awake() override;
  void Update() override;

 private:
  void CheckKeys();
  void CheckTaps();
  tv::Routine SelectLocaleWhenReady();
  static inline tv::Ref<CheatEngine> _instance;
};
