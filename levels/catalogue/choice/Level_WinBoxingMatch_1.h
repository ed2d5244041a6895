// A boxing match: a small boxer against a big one, and a "you" marker over the small one.
// Fighting as the small boxer loses; move the marker onto the big boxer before the bell.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class GameObject; class Image; class Transform; }

class Level_WinBoxingMatch_1 : public BaseLevel {
 public:
  static constexpr float kSnapDistance = 0.5f;  // world units
  static constexpr float kHitSeconds = 0.5f;    // small boxer's punch -> the big one's answer
  static constexpr float kReloadSeconds = 0.5f;

  tv::Ref<tv::Transform> youTransform;  // carries a DragUI
  tv::Ref<tv::Transform> posYouSmallMan, posYouBigMan;
  tv::Ref<tv::Image> smallMan_Img, bigMan_Img;
  tv::SpriteName smallMan_Idle, smallMan_Fight, bigMan_Idle, bigMan_Fight;
  tv::Ref<tv::GameObject> tabTut;
  bool isChoiceSmallMan = true;
  bool isFight = false;

  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnEndDragYou();
  void OnClickFight();

 private:
  void Show(tv::Image* img, const tv::SpriteName& sprite, bool beaten);
};
