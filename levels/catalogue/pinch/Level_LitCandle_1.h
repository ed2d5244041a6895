// "Light the candle": the matchbox is far too small to open. Pinched big enough it stops,
// opens and grows; a match comes out, is struck on the box's side and lights the candle's
// wick. Moving the box, the torch or the bulb to the candle is wrong, and all three go back.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/ZoomObject.h"

class Level_LitCandle_1_Matches;

class Level_LitCandle_1 : public BaseLevel {
 public:
  static constexpr float kOpenThreshold = 0.45f;
  static constexpr float kOpenScale = 1.5f;
  static constexpr float kOpenSeconds = 1.0f;
  static constexpr float kPutBackSeconds = 0.5f;

  tv::Ref<tv::Transform> matchesScale;  // the matchbox, zoomed through zoomObject
  tv::Ref<ZoomObject> zoomObject;
  float maxMatchesScale = 1.3f;         // the level always opens the box at 0.45
  tv::Ref<tv::Transform> tf1, tf2, tf3;  // the objects a wrong answer puts back
  tv::Ref<DragUI> matches;              // the matchbox's drag
  tv::Ref<tv::Image> imgMatches;
  tv::SpriteName spMatchesDone;         // the opened box
  tv::Ref<tv::GameObject> matchObj;     // the match, hidden until the box is open
  tv::Ref<tv::GameObject> fireCandle, fireMatch;
  tv::Ref<tv::Collider2D> boxMatches;   // the striking surface
  tv::Ref<Level_LitCandle_1_Matches> Matches;
  // Set aside while the box is small: a wider touch area for the pinch (optional).
  tv::Ref<tv::GameObject> pinchArea;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  void GetMatches();  // the match was struck
  void GetFire();     // the flame reached the wick

 private:
  void OpenBox();
  tv::Vec3 pos1_, pos2_, pos3_;
  tv::Vec3 matchRest_;  // where the match comes out of the box
};

// On the match: lit when it crosses the striking surface (a collider tagged "shield").
class Level_LitCandle_1_Matches : public tv::Component {
 public:
  tv::Ref<Level_LitCandle_1> levelCurrent;
  tv::Ref<tv::Image> imageMacth;
  tv::Ref<tv::Collider2D> collider;

  void ActiveMatches();
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};

// On the match's flame: lights the candle when it reaches the wick (a collider tagged "Finish").
class Level_LitCandle_1_Fire : public tv::Component {
 public:
  tv::Ref<Level_LitCandle_1> levelCurrent;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};
