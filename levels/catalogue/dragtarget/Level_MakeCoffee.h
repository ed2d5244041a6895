// Coffee in three steps, in order: switch the machine on, put the cup under the spout, then
// add the beans and the milk (either first). Moving the cup while the machine is off, or an
// ingredient before the cup stands under the spout, is a wrong answer and starts
// again (the template's restart after a wrong answer).
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_MakeCoffee : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;  // world units from the spot under the spout

  tv::Ref<tv::Transform> tfCheckDone;  // under the spout
  tv::Ref<DragUI> dragUI1;             // the cup
  tv::Ref<DragUI> dragUI2, dragUI3;    // the beans, the milk
  tv::Ref<tv::GameObject> obj1, obj2;  // shown while the machine is off
  tv::Ref<tv::GameObject> objDone;     // shown while it is on
  tv::Ref<tv::Image> viewCoffe;        // the cup's picture
  tv::SpriteName sp1, sp2;             // half made, finished

  void OnFrame() override;

  // Bound to the power button.
  void OnclickPower();
  // Bound to the cup's end drag: wrong while the machine is off.
  void CheckAnswer1();
  // Bound to the ingredients' end drags: wrong until the machine is on and the cup placed.
  void CheckAnswer2();

 private:
  // Takes an ingredient at the spout once; true when it was taken now.
  bool Take(DragUI* ingredient, bool& taken);

  bool isDone1 = false;  // machine on
  bool isDone2 = false;  // cup placed
  bool isDone3 = false;  // beans in
  bool isDone4 = false;  // milk in
};
