// A trap lies in the rabbit's lane. Tapped three times it is armed, catches the rabbit as it
// runs over it, and the turtle walks to the finish alone.
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv {
class Button;
class Image;
}  // namespace tv

class Level_TurtleRace_5 : public BaseLevel {
 public:
  static constexpr float kCatch = 0.15f;  // world units from the trap that spring it
  static constexpr float kLane = 0.6f;    // the trap only catches a racer in its own lane
  static constexpr int kArmedAt = 3;

  tv::Ref<tv::Button> btStart;
  tv::Ref<tv::Transform> theRabbit, theTurtle, posEnd, posStartRabbit, posStartTurtle;
  tv::Ref<tv::Image> imgTrap;              // the trap; its button is tapped
  std::vector<tv::SpriteName> sprTraps;    // the trap's stages, 0 unarmed
  tv::SpriteName sprCaught;                // the shut trap with the rabbit in it (optional)
  tv::Ref<tv::GameObject> panelRestart;
  tv::Ref<tv::GameObject> winMark;
  float speedRabbit = 2.0f;
  float speedTurtle = 0.5f;

  bool isEnd = true;  // waiting at the start panel
  bool isCanMoveRabbit = true;
  int countTrap = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void StartMove();
  void OnClickTrap();
  void CheckAnswer();

 private:
  void ShowTrap(int stage);
  float rabbitLastX_ = 0;  // the rabbit's world x a frame ago
};
