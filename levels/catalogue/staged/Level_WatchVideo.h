// Watch the video: the finger cannot click the screen's play button. Move the hand to the
// computer mouse; the hand takes it, and from then on moving the hand steers the pointer on
// the screen (it never leaves the screen). Bring the pointer onto the play button.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_WatchVideo : public BaseLevel {
 public:
  static constexpr float kGrip = 0.1f;    // world units from the grip point to the mouse
  static constexpr float kOnPlay = 0.05f; // world units from the pointer to the play button

  tv::Ref<DragUI> handDrag;
  tv::Ref<tv::Transform> pointHandRight;
  tv::Ref<DragUI> mouse;
  tv::Ref<tv::Transform> mousePoint;
  tv::Ref<tv::GameObject> playObj;
  tv::Ref<tv::Transform> posLimitLeftTopTV, posLimitRightBotTV;
  tv::Ref<tv::Image> tiviImg;
  tv::SpriteName onTiviSpr;

  void OnDragHandRight();

  bool ControlsMouse() const { return isControlMouse; }

 private:
  bool isEnd = false, isControlMouse = false;
  tv::Vec3 offsetFollow;
};
