// "Catch the puppy": whack-a-mole. The puppy pops out of the holes in turn, too quick to catch
// while there are several. The holes can be dragged onto each other; once only one is left the
// puppy can only come out there, and a tap on it wins. Tapping it before that is wrong.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

// A hole: where the puppy comes out (contentDog), its drag and its canvas group (hidden once
// it has been dragged onto another hole).
class Level_HitAnimal_Ground : public tv::Component {
 public:
  tv::Ref<tv::Transform> contentDog;
  tv::Ref<DragUI> dragUI;
  tv::Ref<tv::CanvasGroup> canvasGroup;
  float startScale = 1;  // its local x scale when it starts

  void Start() override;
  bool Open() const { return canvasGroup && canvasGroup->interactable; }
};

class Level_HitAnimal : public BaseLevel {
 public:
  static constexpr float kAppearEvery = 0.55f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kHidden = -200.f;  // the puppy's anchored y inside its hole
  static constexpr float kMerge = 0.2f;     // world units
  static constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.2f;

  std::vector<tv::Ref<Level_HitAnimal_Ground>> grounds;
  tv::Ref<tv::Button> dogBtn;
  tv::Ref<tv::Image> iconDog;
  std::string dogDieSpr;

  void OnFirstFrame() override;
  void OnFrame() override;
  void DraGround(int index);
  void CheckAnswer();

  int holesLeft() const { return static_cast<int>(m_grounds->size()); }

 private:
  void Appear();
  void RebuildOrder();
  tv::RuntimeOnly<float> timer_;
  tv::RuntimeOnly<bool> isCanAppear_, isEnd_;
  tv::RuntimeOnly<std::vector<tv::Ref<Level_HitAnimal_Ground>>> m_grounds;
  tv::RuntimeOnly<int> cursor_;
};
