// "Rescue the pig": the cage's key lies at the bottom of a jar. Turned upside down, the
// phone tips the key out; dragged into the padlock, it opens the cage. The tools around
// are no use.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_RescuePig : public BaseLevel {
 public:
  static constexpr float kFallSeconds = 0.5f;

  tv::Ref<tv::Button> theLock, theSaw, theHammer, theScissors, theBox;  // decoys
  tv::Ref<tv::Transform> TransformKey;
  tv::Ref<tv::Transform> TransformLock;  // the padlock's rectangle: the key's target
  tv::Ref<tv::Transform> EndKeyMove;     // where the key lands when it falls out
  // Shown when the cage opens (the open cage, the free pig); hidden: the closed cage.
  tv::Ref<tv::GameObject> openedScene;
  tv::Ref<tv::GameObject> closedScene;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  // The key's drag ended (wired to its DragUI).
  void EndDrag(tv::Transform* tran);

  bool keyFallen() const { return isEnd; }

 private:
  void Acceleration();
  void SetKeyDraggable(bool on);

  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool isEnd = false;  // the key has fallen out of the jar
};
