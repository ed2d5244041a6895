#include "levels/catalogue/shake/Level_FindRobber.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/shake/ShakeSense.h"

void Level_FindRobber::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (thief_2) thief_2->onClick.AddListener([this] { if (!isEnd) WrongAnswer(); });
  if (thief) thief->onClick.AddListener([this] { CheckAnswer(); });
}

void Level_FindRobber::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !shake::Shaken()) return;
  isShaken = true;
  // Asked for again on every frame of the shake: the tweens keep the one already running,
  // so the ring lands a second after the shake began.
  if (ring) {
    tv::Tweens::LocalMoveY(ring.get(), kRingFallY, kRingFallTime);
    tv::Tweens::Scale(ring.get(), 1.f, kRingFallTime);
  }
}

void Level_FindRobber::CheckAnswer() {
  if (isEnd) return;
  if (isShaken) RightAnswer();
  else WrongAnswer();
}

void Level_FindRobber::RightAnswer() {
  BaseLevel::RightAnswer();
  isEnd = true;
}

TOLVARY_COMPONENT(Level_FindRobber, BaseLevel, TV_FIELDS(thief, thief_2, ring) TV_METHODS(CheckAnswer));
