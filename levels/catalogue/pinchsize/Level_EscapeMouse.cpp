/*
 * Each frame the mouse's x is held against one of two lines, picked by whether the size watch has
 * fired. End sets isEnd_ and turns the drag off before either answer, so OnFrame judges only one
 * crossing.
 */
#include "levels/catalogue/pinchsize/Level_EscapeMouse.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinchsize/PinchsizeCommon.h"

void Level_EscapeMouse::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (!mouseScale) return;
  const float bound = minMouse;
  pinchsize::WatchSize(this, mouseScale.get(), [bound](const tv::Vec3& s) { return s.x <= bound; }, [this] {
    if (zoomObject) zoomObject->isCanZoom = false;
    isDone_ = true;
  });
}

void Level_EscapeMouse::End() {
  isEnd_ = true;
  if (dragMouse) dragMouse->SetActiveDrag(false);
}

void Level_EscapeMouse::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd_ || !mouseScale) return;
  const float x = mouseScale->position().x;
  // Once isDone_ is set the wrong line is no longer tested, so a small mouse crosses it freely.
  if (isDone_) {
    if (tfCheckDone && x >= tfCheckDone->position().x) {
      End();
      RightAnswer();
    }
  } else if (tfCheckWrong && x >= tfCheckWrong->position().x) {
    End();
    WrongAnswer();
  }
}

void Level_EscapeMouse::WrongAnswer() {
  // A solved level schedules no restart.
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevelAfter(kRestartDelay);
}

void Level_EscapeMouse::OnDisable() { tv::Routines::StopAll(this); }

TOLVARY_COMPONENT(Level_EscapeMouse, BaseLevel,
    TV_FIELDS(mouseScale, zoomObject, minMouse, dragMouse, tfCheckDone, tfCheckWrong));
