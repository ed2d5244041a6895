// Five people and a dog: who owns it? Nobody can be told apart by looking. Hand the dog to the
// thief and its owner runs after him; from then on tapping the owner is right. Tapping anyone
// before the chase is wrong, the owner too.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; }

class Level_OwnerOfDog : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;     // world units from the thief to the dog
  static constexpr float kRunSeconds = 0.2f;

  tv::Ref<tv::Button> man, keTrom, ongGia, baGia, duaTre;
  tv::Ref<tv::Transform> dogObj;
  tv::SpriteName keTromRun, manRun;
  tv::Ref<tv::Transform> posManRun;  // where the owner runs to

  void OnFirstFrame() override;
  void OnFrame() override;
  // Bound to the dog's begin drag (true) and end drag (false).
  void ChoiceDog(bool held);
  void CheckAnswer();

  bool isEnd() const { return isEnd_; }

 private:
  void Chase();
  bool held_ = false;
  bool isEnd_ = false;
};
