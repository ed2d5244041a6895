// An owl asleep in daylight. Owls wake at night: pull the sun down behind the hills and
// night falls, and the owl opens its eyes.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

namespace tv { class Button; class Image; }

class Level_WakeOwl : public BaseLevel {
 public:
  static constexpr float kNightFrom = 0.75f;  // of the way from the top bound to the bottom one
  static constexpr float kSetSeconds = 0.5f;

  tv::Ref<tv::Button> theSun;
  tv::Ref<tv::Image> theOwl;
  tv::SpriteName theOwlSleep, theOwlNotSleep;
  tv::Ref<tv::GameObject> themeDark;
  tv::Ref<DragUI> dragOwl;
  bool isEnd = false;

  void OnFirstFrame() override;
  void CheckAnswer();

 private:
  tv::Ref<tv::Transform> sunRect_;
};
