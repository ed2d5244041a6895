// The desk lamp has no bulb, and the spare one is far too big for the socket. Pinch it to the
// socket's size, drag it in, then press the switch. The switch before that is a wrong answer.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_TurnOnDeskLight : public BaseLevel {
 public:
  static constexpr float kReach = 0.3f;  // world units from the socket

  float minScaleLight = 0.9f, maxScaleLight = 1.1f;  // the sizes that fit the socket
  tv::Ref<DragUI> lightObj;          // the bulb; its first child is the part that scales
  tv::Ref<tv::Transform> pubObj;     // the socket
  tv::Ref<tv::Image> congTacImg;     // the switch
  tv::SpriteName congTacOnSpr;
  tv::Ref<tv::GameObject> glow;      // the lamp's light (optional)

  void OnDragLight();
  void CheckAnswres() { OnDragLight(); }
  void CheckOnLight();

  bool IsIn() const { return isLight; }

 private:
  bool isLight = false;
};
