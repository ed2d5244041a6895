/*
 * Locks the flame once it is brought near tfCheckDone, settles it there, lifts the rocket, and
 * gives the right answer only when the lift is complete.
 */
#include "levels/catalogue/dragtarget/Level_LaunchRocket.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_LaunchRocket::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !fire || !tfCheckDone || !tfRocket) return;
  tv::Transform* flame = fire->transform();
  if (drag::Dist(flame, tfCheckDone.get()) > kReach) return;
  // Keeps later frames from starting the tweens again while the flame is within reach.
  isDone = true;
  fire->SetActiveDrag(false);
  // The flame turns to blow downwards as it settles under the nozzle.
  tv::Tweens::RotateZ(flame, 180.f, kSettleSeconds);
  tv::Tweens::Move(flame, tfCheckDone->position(), kSettleSeconds)->OnComplete([this] {
    // Tested again because this runs when the move ends, well after the checks in OnFrame.
    if (!fire || !tfCheckDone || !tfRocket) return;
    fire->transform()->SetParent(tfCheckDone.get());
    tv::Tweens::LocalMoveY(tfRocket.get(), kLiftY, kLiftSeconds)->OnComplete([this] { RightAnswer(); });
  });
}

TOLVARY_COMPONENT(Level_LaunchRocket, BaseLevel, TV_FIELDS(tfRocket, tfCheckDone, fire));
