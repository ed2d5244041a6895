// The fisherman's boat is full of water. Scoop it out with the bucket and tip it out over the
// side, twice; only then does the crate of fish go into the boat. The sponge is wrong and
// starts again.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_264 : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;       // bucket into the boat, crate onto its place
  static constexpr float kPourAway = 0.5f;     // a full bucket this far from the boat pours
  static constexpr float kPourSeconds = 0.5f;
  static constexpr int kPours = 2;

  tv::Ref<DragUI> dragUI1;              // the bucket
  tv::Ref<tv::Image> imgThuyen;         // the boat
  tv::SpriteName spThuyen1, spThuyen2;  // after the first scoop; after the later ones
  tv::Ref<tv::Image> imgXo;             // the bucket's picture
  tv::SpriteName spXo0, spXo1, spXo2;   // empty, full, pouring
  tv::Ref<DragUI> dragUI2;              // the crate
  tv::Ref<tv::Transform> tfThung;       // its place in the boat
  tv::Ref<tv::Image> imgPlayer;         // the fisherman
  tv::SpriteName spPlayer;              // ... glad

  void OnFrame() override;
  void WrongAnswer() override;

  int Pours() const { return cout; }
  bool Full() const { return isXo; }

 private:
  int cout = 0;
  bool isXo = false, isXoing = false, isDone = false, isDone1 = false;
  tv::RuntimeOnly<tv::TimerId> pour_;
};
