/*
 * Moves the car and the driver together or, after the car is clicked, the driver alone, then
 * checks the outcome in the same frame. The car reaching EndCar is the crash and the driver
 * reaching EndMan is the win; both lie to the left, so smaller x means further on. MoveLeft,
 * MoveRight and Idle just set flags and the animation, and OnFrame turns the flags into movement.
 * isEnd stops all of this until RestartLevel clears it, which happens only while the level is
 * unsolved.
 */
#include "levels/catalogue/tilt/Level_DriverCrossBridge.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"

namespace {
constexpr float kCrashSeconds = 0.4f;
constexpr float kStepOut = 0.1f;    // world units the driver steps down out of the car
constexpr float kPastEnd = 0.5f;    // world units he walks past the far bank's marker
constexpr float kReached = 0.15f;   // local units short of the marker that count as across

void SetRotationZ(tv::Transform* t, float z) {
  if (t) t->SetLocalEulerAngles({0, 0, z});
}
}  // namespace

void Level_DriverCrossBridge::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (theCar) theCar->onClick.AddListener([this] { OnClickCar(); });
  currentTransform = transformCar;
  isEnd = false;
  SetRotationZ(Tree_1.get(), 0);
  SetRotationZ(Tree_2.get(), -5);
  if (panelRestart) panelRestart->SetActive(false);
  // PosStart serves as the right-hand limit: OnFrame moves right only while the current
  // transform's local x is below it.
  if (PosStart && transformCar) PosStart->SetPosition(transformCar->position());
  if (transformMan) posStartMan = transformMan->position();
  SetRotationZ(transformCar.get(), 0);
}

void Level_DriverCrossBridge::MoveLeft() {
  moveLeft = true;
  moveRight = false;
  // isAnim keeps a repeated press from starting the looping animation over again.
  if (drivingMan() && !isAnim && humanAnim) {
    humanAnim->SetAnimation(0, "animation", true);
    isAnim = true;
  }
}

void Level_DriverCrossBridge::MoveRight() {
  moveRight = true;
  moveLeft = false;
  if (drivingMan() && !isAnim && humanAnim) {
    humanAnim->SetAnimation(0, "animation", true);
    isAnim = true;
  }
}

void Level_DriverCrossBridge::Idle() {
  moveLeft = moveRight = false;
  if (humanAnim) humanAnim->ClearTrack(0);
  // Clearing the flag lets the next press start the animation again after its track was cleared.
  if (drivingMan()) isAnim = false;
}

void Level_DriverCrossBridge::Step(tv::Transform* t, float dx) {
  if (!t) return;
  tv::Vec3 p = t->position();
  t->SetPosition({p.x + dx, p.y, p.z});
}

// Moves the driver towards the target at a steady speed and turns him by the sign of faceX.
void Level_DriverCrossBridge::Walk(tv::Vec3 target, float faceX) {
  tv::Transform* man = transformMan.get();
  if (!man) return;
  tv::Vec3 p = man->position();
  tv::Vec3 d = target - p;
  float len = d.Length();
  float step = speed * tv::Time::deltaTime;
  // At speed 2 and a frame of 0.02 s the step is 0.04, so a target 0.03 away is reached exactly
  // instead of overshot. The tiny-length test also keeps the division away from zero.
  man->SetPosition(len <= step || len < 1e-6f ? target : p + d * (step / len));
  tv::Vec3 s = man->localScale();
  // The absolute value removes the earlier facing, so calling this every frame does not flip him
  // back and forth.
  man->SetLocalScale({faceX * std::abs(s.x), s.y, s.z});
}

void Level_DriverCrossBridge::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  // The arrow keys stand for the on-screen controls.
  if (tv::Input::GetKeyDown(tv::Key::LeftArrow)) MoveLeft();
  if (tv::Input::GetKeyDown(tv::Key::RightArrow)) MoveRight();
  if (tv::Input::GetKeyUp(tv::Key::LeftArrow) || tv::Input::GetKeyUp(tv::Key::RightArrow)) Idle();
  tv::Transform* cur = currentTransform.get();
  if (cur && !(moveLeft && moveRight)) {
    const float dx = speed * tv::Time::deltaTime;
    if (moveLeft) {
      if (drivingMan()) {
        if (EndMan) {
          tv::Vec3 e = EndMan->position();
          // Aiming beyond the marker keeps him walking at full step until Check sees that he has
          // arrived.
          Walk({e.x - kPastEnd, e.y, e.z}, 1);
        }
      } else {
        Step(transformCar.get(), -dx);
        // The same step for both keeps the driver's place relative to the car while he rides in
        // it.
        Step(transformMan.get(), -dx);
      }
    } else if (moveRight && PosStart && cur->localPosition().x < PosStart->localPosition().x) {
      if (drivingMan()) {
        Walk(PosStart->position(), -1);
      } else {
        Step(transformCar.get(), dx);
        Step(transformMan.get(), dx);
      }
    }
  }
  // Checking after the movement catches an arrival in the frame in which it happens.
  Check();
}

void Level_DriverCrossBridge::Check() {
  if (isEnd) return;
  if (transformCar && EndCar && transformCar->localPosition().x <= EndCar->localPosition().x) {
    WrongAnswer();
    if (panelRestart) panelRestart->SetActive(true);
    // The car stays beyond EndCar after the crash; without this flag every following frame would
    // count another wrong answer.
    isEnd = true;
    return;
  }
  if (!EndMan) return;
  // Arrival is accepted slightly early: a marker at local x -3 gives a goal of -2.85.
  const float goal = EndMan->localPosition().x + kReached;
  tv::Transform* cur = currentTransform.get();
  if ((transformMan && transformMan->localPosition().x <= goal) || (cur && cur->localPosition().x <= goal)) {
    isEnd = true;
    moveLeft = moveRight = false;
    if (humanAnim) humanAnim->ClearTrack(0);
    RightAnswer();
  }
}

void Level_DriverCrossBridge::WrongAnswer() {
  if (IsSolved()) return;
  // The crash is shown by tilting both trees and the car; RestartLevel later sets these angles
  // back.
  if (Tree_1) tv::Tweens::RotateZ(Tree_1.get(), -20, kCrashSeconds);
  if (Tree_2) tv::Tweens::RotateZ(Tree_2.get(), 20, kCrashSeconds);
  if (transformCar) tv::Tweens::RotateZ(transformCar.get(), 30, kCrashSeconds);
  BaseLevel::WrongAnswer();
}

void Level_DriverCrossBridge::OnClickCar() {
  // Once the driver is out, further clicks on the car must not step him down again.
  if (isEnd || drivingMan() || !transformMan) return;
  transformMan->SetAsLastSibling();
  currentTransform = transformMan;
  tv::Vec3 p = transformMan->position();
  transformMan->SetPosition({p.x, p.y - kStepOut, p.z});
  // The right-hand limit moves to where he got out, so he can walk back to that point but not past
  // it.
  if (PosStart) PosStart->SetPosition(transformMan->position());
  if (humanAnim) humanAnim->ClearTrack(0);
  isAnim = false;
}

void Level_DriverCrossBridge::RestartLevel() {
  if (IsSolved()) return;
  if (transformMan) {
    tv::Tweens::Kill(transformMan.get());
    transformMan->SetSiblingIndex(1);
  }
  currentTransform = transformCar;
  moveLeft = moveRight = isEnd = isAnim = false;
  if (humanAnim) humanAnim->ClearTrack(0);
  if (transformCar) {
    // The crash tilt may still be running; left alive, it would write over the angle set below.
    tv::Tweens::Kill(transformCar.get());
    if (PosStart) transformCar->SetLocalPosition(PosStart->localPosition());
    SetRotationZ(transformCar.get(), 0);
  }
  if (transformMan) transformMan->SetPosition(posStartMan);
  // The trees' crash tweens are stopped for the same reason, before their starting angles of 0 and
  // -5 return.
  for (tv::Transform* t : {Tree_1.get(), Tree_2.get()})
    if (t) tv::Tweens::Kill(t);
  SetRotationZ(Tree_1.get(), 0);
  SetRotationZ(Tree_2.get(), -5);
  if (panelRestart) panelRestart->SetActive(false);
}

TOLVARY_COMPONENT(Level_DriverCrossBridge, BaseLevel,
    TV_FIELDS(theCar, transformMan, transformCar, PosStart, EndCar, EndMan, Tree_1, Tree_2, panelRestart, speed,
              humanAnim)
    TV_METHODS(MoveLeft, MoveRight, Idle, OnClickCar, RestartLevel));
