// The cat waits up on the table; its bowl stands on the floor, where the dog lies. The fish
// must reach the cat without dipping below the table top: lower than that the dog snatches it
// and it goes back where it lay (one wrong answer however often it dips within half a second).
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_FeedCat : public BaseLevel {
 public:
  static constexpr float kWrongCooldown = 0.5f;  // seconds before another dip counts again

  tv::Ref<tv::Transform> _place;  // the rect the fish must get inside (a sibling of the fish)
  tv::Ref<tv::Transform> _food;   // the fish; its drag steps call OnFoodDrag
  tv::Ref<tv::Transform> _line;   // the fish may not go below this height
  // The end picture: shown when the cat gets the fish (optional).
  tv::Ref<tv::GameObject> objDone;

  void OnFirstFrame() override;
  // Bound to the fish's drag steps.
  void OnFoodDrag();

 private:
  bool answered = false;
  tv::Vec3 foodStart;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};
