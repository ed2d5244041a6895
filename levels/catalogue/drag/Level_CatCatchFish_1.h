// The fish are behind a crate: slide the crate down out of the way, then feed both fish
// to the cat.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/AssetName.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CatCatchFish_1 : public BaseLevel {
 public:
  static constexpr float kOutOfTheWayY = -500.f;  // local y the crate must reach
  static constexpr float kRestY = -700.f;         // where it then slides
  static constexpr float kReach = 0.25f;          // world units from the cat's mouth
  static constexpr float kEatSeconds = 0.3f;      // a fish let go there goes into the mouth

  tv::Ref<tv::Transform> posEat;
  tv::Ref<DragUI> dragUI1;  // the crate in the way
  tv::Ref<DragUI> dragUI2;  // the fish
  tv::Ref<DragUI> dragUI3;
  // The solved picture: the cat's face once both fish are in (optional).
  tv::Ref<tv::Image> imgCat;
  tv::SpriteName spCatFed;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  tv::Routine WaitOutOfTheWay();
  bool Deliver(DragUI* fish);
  bool delivered2_ = false, delivered3_ = false;
};
