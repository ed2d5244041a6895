// Bedtime in broad daylight: the lamp is not what makes it bright. Drag the sun down behind
// the hills; it comes back up as the moon and the sky darkens.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_MakeItDark_2 : public BaseLevel {
 public:
  static constexpr float kReach = 0.15f;  // world units from the setting point
  static constexpr float kRiseSeconds = 1.0f;

  tv::Ref<DragUI> dragSun;
  tv::Ref<tv::Image> viewSun;
  tv::SpriteName spMoon;
  tv::Ref<tv::Transform> tfCheckDone;  // the setting point behind the hills
  tv::Ref<tv::Image> bgHide;           // over everything, clear until night falls

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool isDone = false;
  tv::Vec3 posSun_;
};
