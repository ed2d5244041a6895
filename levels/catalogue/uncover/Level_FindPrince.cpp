/*
 * A tap on the frog is judged by isDone alone, which OnDragLip sets when the lips come within
 * kReach of the frog. The picture changes later, when the swelling tween ends.
 */
#include "levels/catalogue/uncover/Level_FindPrince.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_FindPrince::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (!FrogBtn) return;
  // The frog answers through this level alone; its click sound (a listener) stays.
  FrogBtn->onClick.calls().clear();
  FrogBtn->onClick.AddListener([this] { OnClickDogDone(); });
}

void Level_FindPrince::OnDragLip() {
  if (isDone || !lipBtn || !FrogBtn) return;
  if (drag::Dist(lipBtn->transform(), FrogBtn->transform()) > kReach) return;
  if (auto* drag = lipBtn->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  // Set as the kiss starts, so a tap during the kKissTime swelling already counts as right.
  isDone = true;
  // The callback holds its own copies instead of the level, and tests both refs because either
  // object may be gone by then.
  tv::Ref<tv::Button> lips = lipBtn, frog = FrogBtn;
  tv::SpriteName prince = PrinceSpr;
  tv::Tweens::Scale(lipBtn->transform(), kKissScale, kKissTime)
      ->SetEase(tv::Ease::OutBack)
      ->SetUpdate(true)
      ->OnComplete([lips, frog, prince] {
        if (lips) lips->gameObject()->SetActive(false);
        if (!frog) return;
        if (auto* image = frog->GetComponent<tv::Image>()) {
          image->sprite = prince;
          image->SetNativeSize();
        }
      });
}

void Level_FindPrince::OnClickDogDone() {
  if (isDone)
    RightAnswer();
  else
    WrongAnswer();
}

TOLVARY_COMPONENT(Level_FindPrince, BaseLevel,
    TV_FIELDS(lipBtn, FrogBtn, PrinceSpr) TV_METHODS(OnDragLip, OnClickDogDone));
