// Sunset, and the two cave dwellers are cold. Shake a branch out of the tree, light it at the
// sun, carry the flame to the fire place; the campfire grows and the moon rises beside it: hang
// the moon in the sky where the sun was. Striking the stones is wrong and starts again.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_260 : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;
  static constexpr float kGrowSeconds = 1.0f;
  static constexpr float kDawnSeconds = 1.0f;
  static constexpr float kDarkAtEnd = 0.5f;

  tv::Ref<DragUI> dragUI1;            // the branch (hidden until the tree is tapped)
  tv::Ref<DragUI> dragUI2;            // the moon (grows in with the campfire)
  tv::Ref<tv::Transform> tfSun, tfFires;
  tv::Ref<tv::GameObject> fireLong;   // the flame on the branch
  tv::Ref<tv::Transform> fireDongLua; // the campfire
  tv::Ref<tv::Image> imgDark;         // the night over the valley
  tv::Ref<tv::Image> imgPlayer_1, imgPlayer_2;
  tv::SpriteName spPlayer_1, spPlayer_2;
  tv::Ref<tv::GameObject> sunDisc;    // the sun's picture: it sets once the campfire burns

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void OnFire();

 private:
  bool isDone = false, isDone1 = false, isDone2 = false, isDone3 = false;
};
