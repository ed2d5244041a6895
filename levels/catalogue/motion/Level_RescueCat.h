// "Free the cat": the hammer breaks the chest, the key from the chest opens the cage's
// lock, and a shake of the phone sends the cat running out.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_RescueCat : public BaseLevel {
 public:
  static constexpr float kTouchDistance = 0.3f;  // world units
  static constexpr float kShakeThreshold = 10.f;
  static constexpr float kRunOutSeconds = 0.45f;  // the cat's run from the cage to catOutPos

  tv::Ref<tv::Image> cageImg;
  tv::SpriteName cageOpen;
  tv::Ref<tv::Image> chestImg;
  tv::SpriteName chestOpen;
  tv::Ref<tv::Image> catImg;
  tv::SpriteName catRun;
  tv::Vec2 catOutPos;  // where the freed cat ends up (local to its parent), clear of the cage
  tv::Ref<DragUI> key;     // hidden until the chest breaks
  tv::Ref<DragUI> hammer;
  tv::Ref<tv::GameObject> lockObj;

  void OnFrame() override;
  void IsChoiceHammer(bool held) { isChoiceHammer = held; }

 private:
  void CheckShakeTrigger();

  bool isChoiceHammer = false;
  bool isChestOpend = false;
  bool isDestroyCage = false;
  bool isEnd = false;
};
