/*
 * Opens the chest in two steps: OnFoundKey notes that the key is uncovered, and DragKey then tests
 * its distance to the lock on each drag step. Before the first step, dragging the key has no
 * effect here.
 */
#include "levels/catalogue/dragtarget/Level_OpenChest_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/DragUI.h"

void Level_OpenChest_2::OnFoundKey() {
  if (isFoundKey || !key) return;
  isFoundKey = true;
  key->SetAsLastSibling();
}

void Level_OpenChest_2::DragKey() {
  if (!isFoundKey || isComplete || !key || !checkOpenChest) return;
  if (!(drag::Dist(key.get(), checkOpenChest.get()) < kReach)) return;
  // Set before the win, so further drag steps cannot report it again.
  isComplete = true;
  if (chestImg && !openChestSprt.empty()) chestImg->sprite = openChestSprt;
  // The key turns in the lock and stays in it.
  if (auto* drag = key->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  key->gameObject()->SetActive(false);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_OpenChest_2, BaseLevel,
    TV_FIELDS(key, checkOpenChest, chestImg, openChestSprt)
    TV_METHODS(OnFoundKey, DragKey));
