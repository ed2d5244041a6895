// Rain is coming and nothing around her keeps it off: the girl, the car, the lamp, the fire and
// the suitcase are all wrong to tap, and the props drop back when dragged. Her hair is a wig:
// dragged into the open suitcase it is packed away and the suitcase shuts.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv {
class Button;
class Image;
}  // namespace tv

class Level_PreventGettingWet : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;  // world units from the suitcase

  tv::Ref<tv::Button> theGirl, theMachine, theLight, theFire, theVali;
  tv::Ref<tv::Transform> transformHair;
  tv::SpriteName Vali_Open, Vali_Close;

  void OnFirstFrame() override;
  void RightAnswer() override;
  // Bound to the hair's end drag.
  void EndDrag();

 private:
  tv::Image* ValiImage() const;
  tv::Vec3 hairStart_;
};
