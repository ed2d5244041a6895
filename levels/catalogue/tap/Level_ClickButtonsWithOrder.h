// A lamp flashes the colours of four buttons in a sequence; then the player repeats it.
// A wrong button starts the repeat over (the lamp does not play the sequence again).
#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_ClickButtonsWithOrder : public BaseLevel {
 public:
  static constexpr float kStepSeconds = 0.8f;

  tv::Ref<tv::Image> imgLight;                            // the lamp
  std::vector<tv::SpriteName> arrSPLight{"", "", "", ""};  // the lamp lit for buttons 1..4
  tv::SpriteName defaultLight;                               // the lamp at rest
  tv::Ref<tv::GameObject> objCenter;
  tv::Ref<tv::Text> turnTxt;
  std::vector<tv::Ref<tv::GameObject>> GoTxt;  // shown while it is the player's turn
  std::vector<int> oderTab;                    // the sequence: button numbers 1..4

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerDownScale(tv::Transform* t);
  void OnPointDown(int n);

  bool inputStarted() const { return isStart.value; }

 private:
  void ShowLight(const std::string& sprite);
  void ShowGo(bool shown);
  void ShowTurn(int done, int of);
  tv::RuntimeOnly<float> timeLight;
  tv::RuntimeOnly<int> indexLight, currentIndexTab;
  tv::RuntimeOnly<bool> isStart, isEnd;
};
