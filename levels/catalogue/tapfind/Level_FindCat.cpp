/*
 * Judges clicks on the cat and the decoys, and drags of the movable decoys. BeginDragWrong stores
 * where a decoy started under its instance id; EndDragWrong takes that entry out and measures the
 * move.
 */
#include "levels/catalogue/tapfind/Level_FindCat.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_FindCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(theCat.get(), [this] { RightAnswer(); });
  for (auto& b : theWrong) tap::Wire(b.get(), [this] { WrongAnswer(); });
}

void Level_FindCat::RightAnswer() {
  if (catFound && !IsSolved()) catFound->SetActive(true);
  BaseLevel::RightAnswer();
}

void Level_FindCat::BeginDragWrong(tv::Transform* rect) {
  if (rect) (*dragStarts)[rect->instanceId()] = rect->localPosition();
}

void Level_FindCat::EndDragWrong(tv::Transform* rect) {
  if (!rect) return;
  auto it = dragStarts->find(rect->instanceId());
  if (it == dragStarts->end()) return;
  const tv::Vec3 start = it->second;
  dragStarts->erase(it);
  // Both sides are squared distances, which saves a root: a move of 3 across and 4 up counts as
  // 25.
  if ((rect->localPosition() - start).SqrLength() >= kDecoyMovedSqr) WrongAnswer();
}

TOLVARY_COMPONENT(Level_FindCat, BaseLevel, TV_FIELDS(theCat, theWrong, catFound)
    TV_METHODS(BeginDragWrong, EndDragWrong));
