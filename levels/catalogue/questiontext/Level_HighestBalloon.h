// Several balloons, and only one may be tapped: while two or more are left a tap is wrong.
// The skip button at the top shows a pin while the level runs; a balloon dragged onto it pops.
#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_HighestBalloon : public BaseLevel {
 public:
  static constexpr const char* kSkipTag = "ImageKeySkipTop";
  static constexpr float kReach = 0.35f;       // world units from the skip picture
  static constexpr float kBurstSeconds = 0.5f;
  static constexpr float kFlyY = 260.f;        // the last balloon rises by this when tapped

  std::vector<tv::Ref<tv::Button>> btBall;     // the balloons (also draggable)
  std::vector<tv::SpriteName> imgBreakBall;      // their burst pictures, same order
  tv::SpriteName spPin;                          // what the skip picture shows during the level

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void OnClickBall();
  void OnBeginDrag(int index) { indexChoice_ = index; }
  void OnDrag(tv::Transform* t);
  void EndDrag() {}

  int CountBalls() const { return countBalls_; }
  bool Bursting() const { return isDeactive_; }

 private:
  tv::Routine Burst(int index);
  void ShowPin(bool shown);

  int countBalls_ = 0, indexChoice_ = -1;
  bool isDeactive_ = false;
  tv::Ref<tv::Transform> tfSkipLevel;
};
