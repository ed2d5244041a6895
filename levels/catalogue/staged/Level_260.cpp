/*
 * Runs a chain of drags as four flags set in a fixed order: OnFire frees the first item, then
 * OnFrame waits for it to reach tfSun, next tfFires, and last for the second item to reach tfSun.
 * Each frame judges one stage at most, so a later stage cannot be met before an earlier one. A
 * wrong answer restarts the level.
 */
#include "levels/catalogue/staged/Level_260.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenExt.h"
#include "levels/catalogue/staged/StagedCommon.h"

void Level_260::OnFirstFrame() {
  // Both items start locked; OnFire frees the first, and the end of its growing frees the second.
  if (dragUI1) dragUI1->SetActiveDragNew(false);
  if (dragUI2) dragUI2->SetActiveDragNew(false);
  BaseLevel::OnFirstFrame();
}

void Level_260::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

void Level_260::OnFire() {
  // A second call would make the branch draggable again after the campfire stage had locked it.
  if (isDone || !dragUI1) return;
  isDone = true;
  dragUI1->gameObject()->SetActive(true);
  dragUI1->SetActiveDragNew(true);
}

void Level_260::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone || isDone3) return;
  if (!isDone1) {
    if (staged::Live(dragUI1.get()) && staged::Reaches(dragUI1.get(), tfSun.get(), kReach)) {
      if (fireLong) fireLong->SetActive(true);
      isDone1 = true;
    }
    return;
  }
  if (!isDone2) {
    if (!staged::Live(dragUI1.get()) || !dragUI1->isCanActive) return;
    if (!staged::Reaches(dragUI1.get(), tfFires.get(), kReach)) return;
    dragUI1->SetActiveDragNew(false);
    isDone2 = true;
    if (fireDongLua) tv::Tweens::Scale(fireDongLua.get(), 1.f, kGrowSeconds);
    if (sunDisc) sunDisc->SetActive(false);
    if (dragUI2) {
      tv::Tweens::Scale(dragUI2->transform(), 1.f, kGrowSeconds)->OnComplete([this] {
        if (dragUI2) dragUI2->SetActiveDragNew(true);
      });
    }
    return;
  }
  if (!staged::Live(dragUI2.get()) || !dragUI2->isCanActive) return;
  if (!staged::Reaches(dragUI2.get(), tfSun.get(), kReach)) return;
  // Set before the fade, which lasts a second: OnFrame would otherwise start it again every frame
  // until the answer.
  isDone3 = true;
  staged::Settle(dragUI2.get(), tfSun.get());
  if (imgDark) {
    tv::DoFade(imgDark.get(), kDarkAtEnd, kDawnSeconds)->OnComplete([this] {
      staged::Show(imgPlayer_1.get(), spPlayer_1);
      staged::Show(imgPlayer_2.get(), spPlayer_2);
      RightAnswer();
    });
  } else {
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_260, BaseLevel,
                  TV_FIELDS(dragUI1, dragUI2, tfSun, tfFires, fireLong, fireDongLua, imgDark, imgPlayer_1, imgPlayer_2,
                            spPlayer_1, spPlayer_2, sunDisc)
                  TV_METHODS(OnFire));
