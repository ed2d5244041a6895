// A cat and a dog in a fight. Tapping them, throwing water or a bone does not part them, nor
// does dragging one away (it springs back): pull them apart with two fingers, one on each.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; class Canvas; }

class Level_StopFight : public BaseLevel {
 public:
  static constexpr float kGrabScreenUnits = 80.f;  // a finger this close to an animal takes it
  static constexpr float kApartHeld = 1.7f;        // world units while both are held: more wins
  static constexpr float kApartReleased = 1.6f;    // ... when a finger lifts: this or more wins

  tv::Ref<tv::Button> theCat, theDog;
  std::vector<tv::Ref<tv::Button>> theWrong;
  tv::Ref<tv::Canvas> parentCanvasOfImageToMove;
  tv::Ref<tv::GameObject> objFight;  // optional: the fight's dust cloud, gone once they are apart
  std::vector<tv::Ref<tv::GameObject>> lsHideOnRight;  // optional: more of the fight (angry faces)

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;

  void OnPointDown();
  void OnPointUp();

  bool catHeld() const { return *isTouchCat; }
  bool dogHeld() const { return *isTouchDog; }

 private:
  void PutBack();
  void Follow(tv::Button* animal, tv::RuntimeOnly<bool>& held, int fingerId);

  tv::RuntimeOnly<bool> isTouchCat, isTouchDog, isEnd;
  tv::RuntimeOnly<int> idTouch_Cat, idTouch_Dog, indexTouch, countClick;
  tv::RuntimeOnly<tv::Vec3> catStart, dogStart;
};
