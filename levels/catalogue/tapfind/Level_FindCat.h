// "Find the cat.": a room at night full of things a cat could hide behind (a box, a basket,
// a cushion, a plant, a boot), and the black cat sits in the dark window, only its eyes
// shining. Tapping the cat wins; tapping a thing, or dragging one to look behind it, is wrong
// (a dragged thing stays where it was dropped; dropped back where it was, it is no try).
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_FindCat : public BaseLevel {
 public:
  tv::Ref<tv::Button> theCat;
  std::vector<tv::Ref<tv::Button>> theWrong;  // the decoys; the movable ones wire their drags below
  tv::Ref<tv::GameObject> catFound;            // shown with the answer (the cat circled, a heart)

  void OnFirstFrame() override;
  void RightAnswer() override;
  // Wired to a movable decoy's drag start and end: a decoy that really moved is a wrong try,
  // and it stays where it was dropped.
  void BeginDragWrong(tv::Transform* rect);
  void EndDragWrong(tv::Transform* rect);

 private:
  tv::RuntimeOnly<std::map<uint64_t, tv::Vec3>> dragStarts;  // by decoy: two fingers may drag two
};
