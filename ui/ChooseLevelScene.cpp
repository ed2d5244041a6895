#include "ui/ChooseLevelScene.h"

#include "core/DataManager.h"
#include "engine/core/TypeRegistry.h"
#include "ui/HomeScene.h"

float ChooseLevelScene::ScrollYFor(int highestUnlocked) {
  const int block = (highestUnlocked - 1) / kLevelsPerBlock;
  return static_cast<float>(block < 0 ? 0 : block) * kBlockHeight;
}

void ChooseLevelScene::OnEnable() {
  // The tiles are made the first time the grid is shown, not at start.
  if (HomeScene* home = HomeScene::Instance()) home->EnsureLevelUI();
  if (!contentScroll) return;
  tv::Vec3 p = contentScroll->localPosition();
  p.y = ScrollYFor(DataManager::GetHighestLevelUnlocked());
  contentScroll->SetLocalPosition(p);
}

TOLVARY_COMPONENT(ChooseLevelScene, void, TV_FIELDS(contentScroll));
