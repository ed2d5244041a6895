// "How many holes are in the sock?": three holes are worn through, and the fourth is the one
// the foot goes in by. The number is set with the step buttons; a right count is shown on the
// sock hole by hole (half a second each) before the level completes, unless the hint has
// already shown the holes, and the hint marks them without opening the hint panel.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_SockHoleCount : public BaseLevel {
 public:
  static constexpr float kMarkerStep = 0.5f;  // seconds between two markers

  std::vector<tv::Ref<tv::GameObject>> objectsHint;  // one marker on each hole
  tv::Ref<tv::Button> btOK, btNext, btPre;
  tv::Ref<tv::Text> txtNumber;

  void OnFirstFrame() override;
  void UseHint() override;
  void OnClickOK();
  void OnClickNext();
  void OnClickPre();
  int answerShown() const { return answer.value; }
  bool hintUsed() const { return isUsedHint.value; }

 private:
  void ShowNumber();
  // Shows the markers one by one, then runs `then` (when given).
  void RevealMarkers(std::function<void()> then);
  void RevealFrom(size_t k, std::function<void()> then);
  tv::RuntimeOnly<int> answer, resultAnswer;
  tv::RuntimeOnly<bool> isUsedHint, counting;
};
