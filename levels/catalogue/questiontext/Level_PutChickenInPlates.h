// Two hungry children, two plates, one chicken: the chicken goes on one plate and the word
// "chicken", dragged out of the question, on the other.
#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "localization/LocalizeComponents.h"

class Level_PutChickenInPlates : public BaseLevel {
 public:
  tv::Ref<tv::Transform> thePlate1, thePlate2;
  tv::Ref<tv::Transform> Chicken;      // the roast chicken
  std::map<std::string, LocalizeAnswer> ChickenTexts;  // the question laid out per language
  LocalizeAnswer ChickenTextsPersian;
  tv::Ref<tv::Transform> ChickenText;  // the draggable word of the question in use
  // The children behind the plates: their faces turn happy when both plates are served.
  tv::Ref<tv::Image> face1, face2;
  tv::SpriteName spHappy;

  void OnFirstFrame() override;
  void UpdateText() override;
  void BeginDrag(tv::Transform* t) { current_ = t; }
  void EndDrag(tv::Transform* rect);

  // True when the point lies strictly inside the plate's bounds (a point on the line is out).
  static bool Inside(tv::Vec3 p, tv::Vec2 center, tv::Vec2 half);

 private:
  void CheckAnswer();
  bool OnPlate(const tv::Transform* t, int plate) const;

  tv::Ref<tv::Transform> current_;
  tv::Vec2 center_[2], half_[2];
};
