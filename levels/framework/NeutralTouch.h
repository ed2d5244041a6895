// A touch that nothing in the level answers still gets an answer: the small object under the
// finger wobbles for a quarter of a second and ends exactly as it was. It is no wrong answer
// and changes nothing in the level.
//
// The pointer event system tells us of a press that no handler took (no button, drag, click or
// down handler at or above the hit). Only objects inside a level's root wobble, and only small
// ones: the level's root itself, a background or anything as wide or tall as most of the level,
// objects outside the level (screens, popups, the top bar) never do. An object already moved by
// a tween or a drag is left alone, and a wobble gives way at once to a tween or a change of
// rotation that starts while it runs.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace neutral_touch {

constexpr float kDegrees = 6.f;     // the first swing
constexpr float kSeconds = 0.25f;
constexpr int kSwings = 2;          // back and forth twice, dying away
// Wider or taller than this share of the level's rect: a background, never wobbled.
constexpr float kMaxShare = 0.6f;

// Makes the pointer event system send untaken presses here (idempotent; every level start
// calls it).
void Install();
// The reaction to an untaken press on `hit`: true when it wobbles.
bool Answer(tv::GameObject* hit);

}  // namespace neutral_touch

// The wobble itself, on the touched object while it runs; it removes itself.
class NeutralWobble : public tv::Component {
 public:
  void Begin();
  void Update() override;
  void OnDisable() override { Finish(true); }

 private:
  void Finish(bool restore);
  tv::Vec3 start_, set_;
  float elapsed_ = 0;
  bool running_ = false;
};
