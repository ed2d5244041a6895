/*
 * The first shake before the level is solved starts the coconuts falling and puts the counter back
 * to 0. isShake keeps later shakes from repeating this, and CounterAccepted reports it as the
 * condition for an answer.
 */
#include "levels/catalogue/tilt/Level_CoconutCount.h"

#include "engine/core/Log.h"
#include "engine/core/TweenAnimation.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_CoconutCount::OnFrame() {
  BaseLevel::OnFrame();
  if (isShake || IsSolved() || !motion::ShakeTest(kShakeThreshold)) return;
  tv::Log::Info("<color=red>Shakeeeeeeeeee</color>");
  isShake = true;
  for (const auto& c : Coconuts) {
    if (!c) continue;
    if (c->activeSelf()) {
      for (tv::TweenAnimation* t : c->GetComponents<tv::TweenAnimation>()) t->Play();
    } else {
      c->SetActive(true);
    }
  }
  // Whatever was counted before the shake is discarded, and ShowAnswer follows so that the display
  // matches.
  answer = 0;
  ShowAnswer();
}

TOLVARY_COMPONENT(Level_CoconutCount, CounterLevel, TV_FIELDS(Coconuts) TV_METHODS(CheckAnswer));
