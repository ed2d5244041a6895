// A defender stands in front of the goal, and every shot hits him. The striker's spare shoe
// lies on the grass: throw it at the defender first, then shoot past him.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class DragUI;
namespace tv { class GameObject; class Image; class Transform; }

class Level_ScoreGoal_2 : public BaseLevel {
 public:
  static constexpr float kHitDistance = 0.25f;  // world units
  static constexpr float kShotSeconds = 0.5f;
  static constexpr float kReloadSeconds = 1.0f;

  tv::Ref<tv::Image> imgPlayer, imgDefense;
  tv::SpriteName spPlayer, spDefense;
  tv::Ref<tv::Transform> tfShue;
  tv::Ref<DragUI> dragShue;
  tv::Ref<tv::GameObject> objShue;  // the shoe on the defender's head after a failed shot
  tv::Ref<tv::Transform> toPosLeft, toPosCenter;
  tv::Ref<tv::Transform> tfBall;
  bool isEnd = false;   // the shoe has hit the defender
  bool isShot = false;  // the ball has been kicked

  void OnFrame() override;
  void WrongAnswer() override;
  void OnclickShoot();

 private:
  void Show(tv::Image* img, const tv::SpriteName& sprite);
};
