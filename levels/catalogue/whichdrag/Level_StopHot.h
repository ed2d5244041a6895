// A boy sweating in his winter clothes on a hot day. The fan, the bucket and the ice cream
// are no help: take his six pieces of clothing off, and he cools down.
#pragma once
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; class Image; }

class Level_StopHot : public BaseLevel {
 public:
  static constexpr float kOffBy = 0.25f;  // world units away from the boy for a piece to count
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kPieces = 6;

  tv::Ref<tv::Button> theFan, theWaterbucket, theIceCream;
  tv::Ref<tv::Transform> transformBoy;
  tv::Ref<tv::GameObject> theBoy_Happy;
  tv::Ref<tv::GameObject> tickV;
  int countItems = 0;

  void OnFirstFrame() override;
  void BeginDrag(tv::Transform* tran);
  void EndDrag(tv::Transform* tran);
  void EndDragShoe(tv::Transform* tran);
  // How far the object is from the boy: 0 over his body, else the distance to its edge.
  float DistanceFromBoy(const tv::Transform* tran) const;

 private:
  // Off the boy: ticked, counted, no more touches; false when it went back instead.
  bool TakeOff(tv::Transform* tran);
  tv::Image* Tick(tv::Transform* tran);
  void Judge();
  tv::RuntimeOnly<std::map<uint64_t, tv::Vec3>> starts_;
};
