// "Which house is the strongest?": nobody can tell by looking. Each earthquake knocks down one
// more house, in the order of lsHouse; after three the house still standing is the answer.
// Choosing it before the third quake is wrong.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_MostSolidBuilding : public BaseLevel {
 public:
  static constexpr int kToFall = 3;
  static constexpr float kPunchSeconds = 0.2f;

  std::vector<tv::Ref<tv::Image>> lsHouse;  // the houses that fall, in order
  std::vector<std::string> lsSprite;        // their fallen pictures, same order
  tv::Ref<tv::Transform> map;               // what shakes
  tv::Ref<tv::GameObject> objRight;         // shown over the chosen house when it is right

  void OnFirstFrame() override;
  void ShakeBG();
  void CheckAnswer();

  int coutDestroy() const { return coutDestroy_.value; }

 private:
  tv::RuntimeOnly<int> coutDestroy_;
  tv::RuntimeOnly<tv::Vec3> mapStart_;
};
