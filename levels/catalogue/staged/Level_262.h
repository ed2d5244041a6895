// The elephant is thirsty and the bucket is empty. Push the two clouds together: thunder and
// rain fill the bucket, then hand it to the elephant's trunk. The dry tap is wrong and starts again.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_262 : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;  // world units: cloud to cloud, bucket to trunk

  tv::Ref<DragUI> dragUI1, dragUI2;  // the two clouds
  tv::Ref<DragUI> dragUI3;           // the bucket
  tv::Ref<tv::GameObject> thunder;   // the storm: lightning, rain and the water in the bucket
  tv::Ref<tv::GameObject> vois;      // the elephant's thirst bubble, gone at the end
  tv::Ref<tv::Transform> handVoi;    // the trunk's tip
  tv::Ref<tv::Image> imgVoi;         // the elephant's face
  tv::SpriteName spVoi1, spVoi2;     // surprised by the thunder; drinking

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;

 private:
  bool isDone = false;
  bool isDone1 = false;
};
