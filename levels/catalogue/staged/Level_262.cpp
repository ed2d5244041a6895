/*
 * Runs two drag stages, checked every frame. First dragUI1 must reach dragUI2, which locks both,
 * shows the storm and frees dragUI3; then dragUI3 must reach handVoi, which solves the level. A
 * wrong answer before that restarts it.
 */
#include "levels/catalogue/staged/Level_262.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/staged/StagedCommon.h"

void Level_262::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (dragUI3) dragUI3->SetActiveDragNew(false);
}

void Level_262::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

void Level_262::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone) {
    if (!dragUI1 || !dragUI2 || !staged::Reaches(dragUI1.get(), dragUI2->transform(), kReach)) return;
    dragUI1->SetActiveDragNew(false);
    dragUI2->SetActiveDragNew(false);
    if (thunder) thunder->SetActive(true);
    staged::Show(imgVoi.get(), spVoi1);
    if (dragUI3) dragUI3->SetActiveDragNew(true);
    isDone = true;
    return;
  }
  // Without isDone1 the finish would run again on later frames, as the hidden bucket can still lie
  // within reach.
  if (isDone1 || !staged::Reaches(dragUI3.get(), handVoi.get(), kReach)) return;
  staged::Show(imgVoi.get(), spVoi2);
  dragUI3->SetActiveDragNew(false);
  dragUI3->gameObject()->SetActive(false);
  if (vois) vois->SetActive(false);
  RightAnswer();
  isDone1 = true;
}

TOLVARY_COMPONENT(Level_262, BaseLevel, TV_FIELDS(dragUI1, dragUI2, dragUI3, thunder, vois, handVoi, imgVoi, spVoi1, spVoi2));
