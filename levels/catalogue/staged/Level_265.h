// A frog sleeps on the boy's ball. Tap it three times to wake it: it hops off the ball, and
// the ball can be carried back to the boy. Poking it with the stick is wrong and starts again.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_265 : public BaseLevel {
 public:
  static constexpr int kTapsToWake = 3;
  static constexpr float kReach = 0.25f;    // world units from the ball to the boy's hands
  static constexpr float kHopSeconds = 0.35f;

  tv::Ref<tv::Image> imgEch;          // the frog
  tv::SpriteName spEch1, spEch2;      // awake; pleased at the end
  tv::Ref<tv::Image> imgOnclick;      // the tap area over the frog
  tv::Ref<DragUI> dragUI1;            // the ball
  tv::Ref<tv::Transform> tfEnd;       // the boy's hands
  tv::Ref<tv::Image> imgPlayer;       // the boy
  tv::SpriteName spPlayer;            // ... glad
  tv::Ref<tv::GameObject> sleepMark;  // the frog's "z z z" (goes when it wakes)
  tv::Ref<tv::Transform> frogHop;     // where the woken frog hops to (optional)

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void OnEch();

  int Taps() const { return taps; }

 private:
  int taps = 0;
  bool isDone = false;
  bool isDone1 = false;
};
