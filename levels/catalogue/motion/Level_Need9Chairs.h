// "We need 9 chairs": there are six. Swiping from the 9 turns it around, and upside down
// it reads 6. The chairs and the buttons are decoys. The sign speaks the player's language but
// its 9 is always a Latin 9 (a Persian nine upside down is no six).
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/motion/MotionSense.h"
#include "levels/framework/BaseLevel.h"

class Level_Need9Chairs : public BaseLevel {
 public:
  static constexpr const char* kNumberName = "Level_Need9Chairs_Number_9";
  static constexpr float kMinAngle = 160.f, kMaxAngle = 200.f;

  // One picture per language; exactly one is shown (English for any other language).
  tv::Ref<tv::GameObject> English, Persian, Vietnamese, Russian, Spanish, French, Japanese, Korean, Thai,
      Arabic, Chinese, Portuguese, German, Italian, Indonesian, Turkish;
  std::vector<tv::Ref<tv::Button>> btWrongs;
  tv::Ref<tv::Transform> number9;  // found by name on the first frame

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  void TouchKimDai() { swipe_.Grab(); }

 private:
  void ShowLanguagePicture(const std::string& language);
  void RotationClock();
  void CheckAnswer();

  motion::SwipeTurn swipe_;
  bool isEnd = false;
};
