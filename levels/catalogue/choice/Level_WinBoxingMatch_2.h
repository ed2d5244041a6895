// A mouse boxing a cat cannot win with bare paws. Hand the mouse one of the things lying by
// the ring and its punch sends the cat flying.
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class DragUI;
namespace tv { class GameObject; class Image; class Transform; }

class Level_WinBoxingMatch_2 : public BaseLevel {
 public:
  static constexpr float kHandDistance = 0.5f;  // world units
  static constexpr float kReloadSeconds = 0.5f;

  std::vector<tv::Ref<DragUI>> trickyDrag;
  tv::Ref<tv::Transform> posHandMouse;
  tv::Ref<tv::GameObject> handMouse_Idle, handMouse_Fight;
  tv::Ref<tv::Image> mouse_Img, cat_Img;
  tv::SpriteName mouse_Idle, mouse_Fight, cat_Idle, cat_Fight;
  tv::Ref<tv::GameObject> tabTut;
  bool isMouseTrick = false;
  bool isFight = false;

  void OnFirstFrame() override;
  void OnDestroyed() override;
  void ChoiceTricky(tv::Transform* curr);
  void OnEndDragYou();
  void OnClickFight();

  const std::vector<tv::Vec3>& posStartTrickyDrag() const { return *posStart_; }

 private:
  void Show(tv::Image* img, const tv::SpriteName& sprite);
  void FightWithTrick();
  void FightWithoutTrick();

  tv::Ref<tv::Transform> TrickyObj;
  tv::RuntimeOnly<std::vector<tv::Vec3>> posStart_;
};
