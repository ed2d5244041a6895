/*
 * Turns finger strokes over the dirt into cleaning progress. OnFrame casts a ray from the press
 * point to the finger, and Rubbed adds up the time of the frames that hit, swapping the dirt
 * sprite layer by layer until the glass is clear. Clicking a tool is a wrong answer, and holding a
 * decoy suspends the rubbing.
 */
#include "levels/catalogue/drag/Level_CleanWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "levels/catalogue/drag/DragCommon.h"

namespace {
tv::Vec3 FingerWorld() {
  tv::Vec3 p = tv::Camera::ScreenToWorldPoint(tv::Input::mousePosition);
  p.z = 0;
  return p;
}
}  // namespace

void Level_CleanWindow::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto* b : {theRock.get(), theCat.get(), theHammer.get(), theGrand.get()})
    if (b) b->onClick.AddListener([this] { WrongAnswer(); });
  currentClear = 0;
  if (dirtyImg && !dirtySprites.empty()) dirtyImg->sprite = dirtySprites[0];
  timer = 0.25f;
}

void Level_CleanWindow::OnFrame() {
  BaseLevel::OnFrame();
  if (isChoiceObj || IsSolved()) return;
  if (tv::Input::GetMouseButtonDown(0)) {
    strokeStart_ = lastPoint_ = FingerWorld();
    return;
  }
  if (!tv::Input::GetMouseButton(0)) return;
  const tv::Vec3 cur = FingerWorld();
  const float moved = tv::Vec3::Distance(cur, lastPoint_);
  tv::Log::Info("Dis " + std::to_string(moved));
  // lastPoint_ is left alone on short moves, so slow movement adds up until it passes kStep.
  if (moved <= kStep) return;
  const tv::Vec3 d = cur - strokeStart_;
  const float length = tv::Vec2{d.x, d.y}.Length();
  lastPoint_ = cur;
  // A finger back exactly on the press point gives no direction, and the division below would be
  // by zero.
  if (length <= 0) return;
  bool hitDirt = false;
  for (const auto& hit : tv::Physics2D::RaycastAll(strokeStart_.xy(), tv::Vec2{d.x, d.y} / length, length))
    if (hit.collider && hit.collider->gameObject()->name() == kDirtyName) hitDirt = true;
  if (hitDirt) Rubbed();
}

void Level_CleanWindow::Rubbed() {
  // timer starts at 0.25, above kRubPerStage, so the first hit shows dirtySprites[1] at once; each
  // later layer needs 0.2 s of hitting frames, about 12 at 60 fps. The hit that completes a layer
  // with currentClear at 3 wins.
  timer += tv::Time::deltaTime;
  if (timer < kRubPerStage) return;
  if (currentClear >= kStages) {
    if (dirtyImg) dirtyImg->gameObject()->SetActive(false);
    drag::Pop(objShine.get());
    RightAnswer();
  } else {
    const size_t next = static_cast<size_t>(currentClear) + 1;
    if (dirtyImg && next < dirtySprites.size()) dirtyImg->sprite = dirtySprites[next];
    timer = 0;
  }
  ++currentClear;
}

void Level_CleanWindow::BeginDragWrong(tv::Transform* tran) {
  isChoiceObj = true;
  BaseLevel::BeginDragWrong(tran);
}

void Level_CleanWindow::EndDragWrong(tv::Transform* tran) {
  isChoiceObj = false;
  BaseLevel::EndDragWrong(tran);
}

TOLVARY_COMPONENT(Level_CleanWindow, BaseLevel,
    TV_FIELDS(theRock, theCat, theHammer, theGrand, dirtyImg, dirtySprites, objShine)
    TV_METHODS(BeginDragWrong, EndDragWrong));
