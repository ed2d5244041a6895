// "Defuse the bomb": every control on the bomb is a decoy that restarts its clock. Leaving it
// alone for the whole 30 s countdown defuses it.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_DiffuseBomb_2 : public BaseLevel {
 public:
  static constexpr float kCountdown = 30.0f;

  tv::Ref<tv::Text> txtTime;
  tv::Ref<tv::GameObject> panelStart;

  void StartLevel() override;
  void OnFrame() override;
  void PlayGame() {}

  float remaining() const { return timeReset.value; }

 private:
  void ShowTime();
  tv::RuntimeOnly<float> timeReset;
  tv::RuntimeOnly<bool> isDone, isStart;
};
