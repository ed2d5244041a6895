// "Light exactly two torches": the loose flame lights the torch it is dragged onto, and
// tilting the phone leans that torch's flame over to its neighbours. From the middle torch
// it reaches one neighbour (right); from an end torch it runs along all three (wrong, and
// the level starts again).
#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/catalogue/motion/Torch.h"
#include "levels/framework/BaseLevel.h"

class Level_LitTorchs : public BaseLevel {
 public:
  static constexpr float kCatchDistance = 0.2f;  // world units, flame to posSetFire
  static constexpr float kTilt = 0.5f;           // |x| of the shortened reading
  static constexpr float kLeanSeconds = 0.5f;

  std::vector<Torch> torchs;  // left to right
  tv::Ref<tv::GameObject> fireObj;

  void OnFrame() override;
  void OnDragFire();
  int indexFired() const { return indexFired_; }

 private:
  void Acceleration();
  void ControllFire(int index, tv::Vec3 g);
  // Leans torch `index`'s flame to `angle` over kLeanSeconds, then runs `then` (if any).
  void Lean(int index, float angle, std::function<void()> then = {});
  // The lean of an end torch that is not spreading: toward or away from the tilt, or upright.
  void LeanTo(int index, float angle);
  void ShowFire(int index, bool shown);

  int indexFired_ = -1;
  bool isEnd = false;
  bool leaning_ = false;
  float leanAngle_ = 0;
};
