// A bored girl and a heap of things. Under the heap lie a feather and a clown's mask: either
// one carried onto the girl makes her laugh (she rolls over laughing). Moving the heap aside
// does nothing on its own; letting go of the feather or the mask anywhere but on the girl is
// wrong, and everything goes back where it lay, ready to be tried again.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv {
class BoxCollider2D;
class Image;
}  // namespace tv

class Level_MakeGirlLaugh : public BaseLevel {
 public:
  static constexpr float kFreeDistance = 1.0f;  // world units from its start: the item is free
  static constexpr float kRollSeconds = 1.0f;
  static constexpr int kItems = 6;

  tv::Ref<tv::Image> tf1, tf2;             // the two things that can make her laugh
  tv::Ref<tv::Image> tf4, tf5, tf6, tf7;   // the heap over them
  tv::Ref<tv::BoxCollider2D> box1, box2;   // tf1's and tf2's triggers, off until they are free
  tv::Ref<tv::Image> imgPlayer;            // the girl (tagged "Finish")
  tv::SpriteName spPlayerSmile;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  // Bound to the drags of tf1 and tf2.
  void CheckDis();
  // An item touched the girl.
  void PlayerSmile();

 private:
  struct Start {
    tv::Vec3 position;
    tv::Transform* parent = nullptr;
    int sibling = 0;
  };
  tv::Image* Item(int i) const;
  Start starts_[kItems];
  bool smiled_ = false;
};

// On tf1 and tf2.
class Level_MakeGirlLaugh_Box : public tv::Component {
 public:
  tv::Ref<Level_MakeGirlLaugh> levelCurrent;
  bool isDone = false;

  void OnTriggerEnter2D(tv::Collider2D* other) override;
  // Bound to the item's end drag.
  void EndDrag();
};
