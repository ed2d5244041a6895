// "Help the prisoner escape": the bomb by the cell wall only goes off on the third tap. A
// second later the wall is blown open and the prisoner runs out of the door. Pressing the done
// button before the blast is wrong and the bomb's count starts again.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_PrisonerEscape : public BaseLevel {
 public:
  static constexpr int kTapsToBlow = 3;
  static constexpr float kFuseSeconds = 1.0f;
  static constexpr float kRunSeconds = 0.7f;
  static constexpr float kBlastScale = 1.5f;

  tv::Ref<tv::Image> imgBoom;  // the bomb
  std::string spBoom;          // the explosion
  tv::Ref<tv::Transform> thief, rightDoor;
  // The part of the wall that the blast takes away (hidden with the bomb).
  tv::Ref<tv::GameObject> objWall;

  void WrongAnswer() override;
  void Boom();
  void OnclickDone();

  int countBoom() const { return countBoom_.value; }
  bool isDoneBoom() const { return isDoneBoom_.value; }

 private:
  void Blast();
  tv::RuntimeOnly<int> countBoom_;
  tv::RuntimeOnly<bool> isDoneBoom_, fuseLit_;
};
