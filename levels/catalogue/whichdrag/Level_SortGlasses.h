// Two glasses of juice, one full and one empty. The full glass carried over the empty one
// pours into it; let go anywhere else and it goes back.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Image; }

class Level_SortGlasses : public BaseLevel {
 public:
  std::vector<tv::Ref<tv::Image>> lsBalls;  // stop taking touches once the pouring starts
  tv::Ref<tv::Image> mask;                  // the receiving glass's content (filled image)

  // The pouring started: nothing else can be picked up.
  void LevelDone();
};

// On each draggable glass.
class Level_SortGlasses_Box : public tv::Component {
 public:
  static constexpr float kPourSeconds = 1.0f;
  static constexpr float kBackSeconds = 0.5f;
  static constexpr float kTilt = -90.0f;

  tv::Ref<Level_SortGlasses> level_109;
  tv::Ref<tv::Transform> posEnd;  // where it stands to pour
  tv::Ref<tv::Image> mask;        // optional: this glass's own content
  tv::Vec3 posStart;              // its local position, recorded before the first frame
  bool isCheckDone = false;       // over the receiving glass
  bool isDone = false;

  void Awake() override;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
  void OnTriggerExit2D(tv::Collider2D* other) override;
  void OnDrag();
  void EndDrag();
};
