// "How many flies are there?": four buzz in the air, and the cake and the melon, far too small
// to see, each have four more sitting on them. Pinched big enough, each stops growing and shows
// its flies; 12 counts only once both show theirs.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/catalogue/findnumber/FindNumber.h"
#include "levels/framework/ZoomObject.h"

class Level_FlyCount : public FindNumberLevel {
 public:
  tv::Ref<tv::Transform> SitScale, SitScale2;
  tv::Ref<ZoomObject> zoomObject, zoomObject2;
  std::vector<tv::Ref<tv::GameObject>> lsObj;  // the eight hidden flies: 0-3 on SitScale2, 4-7 on SitScale
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField;
  float maxCanoScale = 1;

  void OnFirstFrame() override;
  void OnClickOK();

 private:
  void ShowFlies(size_t from, size_t to);
  int resultAnswer = 0;
};
