// The chest is locked and no key is in sight: it hangs behind the painting. Move the painting,
// then drag the key to the chest's lock. The clock is only a clock.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_OpenChest_2 : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;  // the key must come strictly closer to the lock

  tv::Ref<tv::Transform> key;
  tv::Ref<tv::Transform> checkOpenChest;  // the lock
  tv::Ref<tv::Image> chestImg;
  tv::SpriteName openChestSprt;

  // Bound to what uncovers the key: from now on the key is drawn on top and may open the chest.
  void OnFoundKey();
  // Bound to the key's drag steps.
  void DragKey();

  bool IsFound() const { return isFoundKey; }

 private:
  bool isFoundKey = false;
  bool isComplete = false;
};
