// A treasure map torn in two. Tapping either half finds nothing (that half is gone and the
// level starts again a second later); pushed together the halves make the whole map, and
// tapping its cross digs up the coin. Taps on the whole map beside the cross are ignored.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FindCoin : public BaseLevel {
 public:
  static constexpr float kJoin = 0.5f;          // world units between the halves' torn edges
  static constexpr float kRestartSeconds = 1.0f;

  tv::Ref<tv::Image> btnLeft, btnRight;  // the movable halves (their positions are the torn edges)
  tv::Ref<tv::Image> imgLeft, imgRight;  // their pictures
  tv::Ref<tv::GameObject> objDone;       // the whole map, hidden at first
  tv::Ref<tv::Image> imgDone1, imgDone2; // its two halves
  tv::Ref<tv::Image> imgCoin;            // the coin, hidden at first
  tv::SpriteName spNone;                 // an empty picture

  void OnFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  // Bound to a tap on the left (true) or right (false) side of the map.
  void CheckWrongAnswer(bool isLeft);

 private:
  static void Clear(tv::Image* image, const tv::SpriteName& sprite);

  bool isDone = false;
  bool restarting = false;  // a wrong answer was given; the level starts again shortly
};
