/*
 * Hides a key until the tree has been shaken enough, then lets it fall and waits for it to reach
 * the door. ShakeTree handles the taps, while OnFrame measures the distance and ends the level
 * once.
 */
#include "levels/catalogue/uncover/Level_EnterTheHouse.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_EnterTheHouse::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (!keyObj) return;
  keyObj->gameObject()->SetActive(false);
  keyObj->isCanActive = false;
}

void Level_EnterTheHouse::ShakeTree() {
  if (!treeObj) return;
  // Ending the running shake and zeroing the angle keeps quick taps from adding up to a lasting
  // tilt.
  tv::Tweens::Kill(treeObj.get());
  treeObj->SetLocalEulerAngles({0, 0, 0});
  tv::Tweens::PunchRotation(treeObj.get(), {0, 0, kShakeAngle}, kShakeTime, 10, 1);
  // Compared before counting: the first two taps see 0 and 1, the third sees 2 and drops the key.
  const bool dropsKey = numShakeTree >= kShakesBeforeKey;
  ++numShakeTree;
  if (!dropsKey || !keyObj || isEnd) return;
  keyObj->gameObject()->SetActive(true);
  tv::Ref<DragUI> key = keyObj;
  // The key's flag is raised only on landing, and the captured reference is checked in case the
  // key is gone by then.
  tv::Tweens::MoveY(key->transform(), kGroundY, kFallTime)->OnComplete([key] {
    if (key) key->isCanActive = true;
  });
}

void Level_EnterTheHouse::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !keyObj || !DoorObj) return;
  // Only a key that can be seen opens the door: the hidden one up in the tree does not count.
  if (!keyObj->gameObject()->activeInHierarchy()) return;
  if (drag::Dist(keyObj->transform(), DoorObj.get()) >= kReach) return;
  isEnd = true;
  keyObj->SetActiveDrag(false);
  // Stops a fall still in progress before the key is hidden.
  tv::Tweens::Kill(keyObj->transform());
  keyObj->gameObject()->SetActive(false);
  if (lightObj) lightObj->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_EnterTheHouse, BaseLevel,
    TV_FIELDS(DoorObj, keyObj, treeObj, lightObj) TV_METHODS(ShakeTree));
