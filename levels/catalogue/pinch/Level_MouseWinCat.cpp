/*
 * Makes a tap on either animal wrong and growing the mouse to maxScale right. The scale watch
 * calls RightAnswer, whose override adds the ending to the base answer: zooming stops, and the cat
 * changes face and runs.
 */
#include "levels/catalogue/pinch/Level_MouseWinCat.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/pinch/PinchCommon.h"
#include "levels/framework/ZoomObject.h"

void Level_MouseWinCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {btMouse.get(), btCat.get()})
    if (b) b->onClick.AddListener(std::function<void()>([this] { WrongAnswer(); }));
  if (btMouse) pinch::WatchScale(this, btMouse->transform(), maxScale, [this] { RightAnswer(); });
}

void Level_MouseWinCat::OnDisable() { tv::Routines::StopAll(this); }

void Level_MouseWinCat::RightAnswer() {
  // Without this check a second call would start the cat's run again.
  if (IsSolved()) return;
  BaseLevel::RightAnswer();
  if (btMouse)
    if (ZoomObject* zoom = btMouse->GetComponent<ZoomObject>()) zoom->isCanZoom = false;
  if (!btCat) return;
  if (tv::Image* face = btCat->GetComponent<tv::Image>(); face && !spCatScared.empty()) face->sprite = spCatScared;
  // The run starts after 0.4 s and takes 0.6 s, so the cat arrives one second after the win.
  // InBack draws it back slightly before it goes.
  if (catRunTo) tv::Tweens::Move(btCat->transform(), catRunTo->position(), kRunSeconds)->SetEase(tv::Ease::InBack)->SetDelay(kFrightSeconds);
}

TOLVARY_COMPONENT(Level_MouseWinCat, BaseLevel, TV_FIELDS(btMouse, btCat, maxScale, spCatScared, catRunTo));
