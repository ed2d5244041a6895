// Two bears shiver in the snow beside a tiny campfire. Spread it with two fingers until it is
// big enough (then it stays that size), and bring it to the middle, between the bears.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_WarmBears : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;   // world units from the middle
  static constexpr float kMoveSeconds = 1.0f;

  tv::Ref<tv::Transform> FireScale;  // the campfire (pinched and dragged)
  float maxCanoScale = 1;            // the size at which it is big enough
  tv::Ref<ZoomObject> zoomObject;
  tv::Ref<tv::Transform> center;
  // The bears' faces and their warm look (the end picture; optional).
  tv::Ref<tv::Image> bear1, bear2;
  tv::SpriteName warmSprite;

  void OnFrame() override;

  bool ZoomLocked() const { return zoomLocked; }

 private:
  bool zoomLocked = false;
  bool isDone = false;
};
