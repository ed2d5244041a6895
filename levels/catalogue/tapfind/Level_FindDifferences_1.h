// "Find the four differences.": the same garden twice, four things changed. Every difference
// is a pair of spots, one in each picture (spots 2k and 2k+1); a tap on either circles both
// (0.7 s) and counts the pair once. When the fourth pair's circle is drawn, the level is won.
// The hint draws every circle without counting anything.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FindDifferences_1 : public BaseLevel {
 public:
  static constexpr int kPairs = 4;

  // The spots: each a circle drawn by its fill amount, with a button and a
  // Level_FindDifferences_1_Player. Spot i's partner is i ^ 1.
  std::vector<tv::Ref<tv::Image>> imgHint;

  void OnFirstFrame() override;
  void CheckRightAnswer(int id);
  void UseHint() override;
  int found() const { return *count; }

 private:
  tv::Button* SpotButton(int i) const;
  tv::RuntimeOnly<int> count;
};

// On each spot: its button asks the level, then stops taking clicks.
class Level_FindDifferences_1_Player : public tv::Component {
 public:
  tv::Ref<Level_FindDifferences_1> level_Current;
  tv::Ref<tv::Button> btn;  // found on the spot before its first frame when not set
  int ID = 0;               // the spot's index, set by the level

  void Start() override;
  void Check();
};
