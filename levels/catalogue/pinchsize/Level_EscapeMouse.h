// "Help the mouse out": the mouse is too fat for the hole in the wall. Dragged to the wall
// while big it gets stuck (wrong; the level starts again a second later). Pinched small
// enough it stops shrinking, and dragged past the wall it is out.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/ZoomObject.h"

class Level_EscapeMouse : public BaseLevel {
 public:
  static constexpr float kRestartDelay = 1.0f;

  tv::Ref<tv::Transform> mouseScale;  // the mouse the pinch shrinks
  tv::Ref<ZoomObject> zoomObject;
  float minMouse = 1;                 // the largest x scale that fits through the hole
  tv::Ref<DragUI> dragMouse;
  tv::Ref<tv::Transform> tfCheckDone;   // the x line of the way out
  tv::Ref<tv::Transform> tfCheckWrong;  // the x line where a too-big mouse gets stuck

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void WrongAnswer() override;

  bool isDone() const { return isDone_; }
  bool isEnd() const { return isEnd_; }

 private:
  void End();
  bool isDone_ = false;
  bool isEnd_ = false;
};
