// A monster and a hero with bare hands. Tapping the monster, the hero or the castle does no
// good; the sword, the shield and the bow dragged onto the hero arm him, and with the third
// he strikes: a flash, and the monster is beaten. A weapon let go elsewhere is wrong and goes
// back; the flower is no weapon and stays where it is let go.
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenAnimation.h"
#include "levels/framework/BaseLevel.h"

namespace tv {
class Button;
class Image;
}  // namespace tv

class Level_KillMonster_1 : public BaseLevel {
 public:
  static constexpr float kReach = 0.6f;       // world units from the hero
  static constexpr int kWeaponsNeeded = 3;
  static constexpr float kDieDelay = 0.75f;

  tv::Ref<tv::Button> theMonster;
  std::vector<tv::Ref<tv::Button>> theWrongs;       // the first is the hero: the weapons' target
  std::vector<tv::Ref<tv::GameObject>> theWeapons;  // shown on the hero, by weapon number
  tv::Ref<tv::Image> imgMonster, imgLight;
  tv::SpriteName monster_Normal, monster_Die;
  tv::Ref<tv::TweenAnimation> animKill;

  void OnFirstFrame() override;
  void RightAnswer() override;
  // Bound to every draggable's begin and end drag; weapons are named by their number.
  void BeginDrag(tv::Transform* rect);
  void EndDrag(tv::Transform* rect);

  int countWeapon() const { return countWeapon_; }

 private:
  tv::Image* MonsterImage() const;
  int countWeapon_ = 0;
  bool isEnd_ = false;
  tv::Vec3 dragStart_;
};
