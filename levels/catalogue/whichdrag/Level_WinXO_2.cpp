/*
 * Watches the nought each frame and, once it is close to the winning cell, slides it in, shows the
 * line and ends dragging. Only after that does the done button light the line, and the right
 * answer comes when the colour tween completes.
 */
#include "levels/catalogue/whichdrag/Level_WinXO_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenExt.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/DragUI.h"

void Level_WinXO_2::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !tfO || !posODone) return;
  if (drag::Dist(tfO.get(), posODone.get()) > kReach) return;
  // Later frames return early on this flag, so the slide starts only once.
  isDone = true;
  if (imgX) imgX->gameObject()->SetActive(true);
  tv::Tweens::Move(tfO.get(), posODone->position(), kPlaceSeconds);
  // Still draggable, the nought could be pulled away by the finger during its slide.
  if (DragUI* d = tfO->gameObject()->GetComponent<DragUI>()) d->SetActiveDrag(false);
}

void Level_WinXO_2::OnclickDone() {
  // Done before the nought is placed does nothing; pressed again while it lights, nothing more.
  if (!isDone || lighting_.value) return;
  lighting_.value = true;
  if (!imgX) {
    RightAnswer();
    return;
  }
  tv::DoColor(imgX.get(), tv::Color{1, 1, 1, 1}, kLightSeconds)->OnComplete([this] { RightAnswer(); });
}

TOLVARY_COMPONENT(Level_WinXO_2, BaseLevel, TV_FIELDS(tfO, posODone, imgX, isDone) TV_METHODS(OnclickDone));
