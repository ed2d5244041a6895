// A tween configured in a template: what to animate, to which value, how.
//
//   {"type": "TweenAnimation", "animationType": "scale", "endValue": [1.1, 1.1, 1],
//    "duration": 0.3, "ease": "OutBack", "loops": -1, "loopType": "Yoyo",
//    "onComplete": [{"target": "@", "method": "OnShown"}]}
//
// Values by type: move, localMove, anchorPos, size, scale, rotate, localRotate and the
// punches read `endValue` ([x, y, z]; anchorPos and size use x and y); localMoveX/Y,
// anchorPosX/Y, rotateZ, fade and fill read `endFloat`; color reads `endColor`.
// `target` defaults to this object. With autoPlay the tween starts from the beginning
// every time the component is enabled; disabling pauses it.
#pragma once
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace tv {

enum class TweenAnimationType : int {
  Move, LocalMove, LocalMoveX, LocalMoveY, Scale, Rotate, LocalRotate, RotateZ, Fade, Color, Fill,
  AnchorPos, AnchorPosX, AnchorPosY, Size, PunchPosition, PunchScale, PunchRotation,
};
const char* TweenAnimationTypeName(TweenAnimationType t);
bool ReadField(const Json& j, TweenAnimationType& out, LoadContext& ctx);

class TweenAnimation : public Component {
 public:
  TweenAnimationType animationType = TweenAnimationType::Move;
  Ref<GameObject> target;  // null: this object
  Vec3 endValue;
  float endFloat = 0;
  tv::Color endColor = tv::Color::White();
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  AnimationCurve curve;  // used when ease is Custom
  int loops = 1;         // -1: endless
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool isFrom = false;
  bool autoPlay = true;
  bool realtime = false;
  RotateMode rotateMode = RotateMode::Fast;
  int vibrato = 10;       // punches
  float elasticity = 1;   // punches
  EventList onComplete;

  // Event-list methods.
  void Play();     // resumes, or creates and starts the tween
  void Pause();
  void Restart();  // from the start values captured the first time
  void Rewind();   // to the start values, paused
  void Complete();
  void Kill();     // forgets the tween: the next Play starts from the current values

  TweenRef tween() const { return tween_.value; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  TweenRef Create();
  RuntimeOnly<TweenRef> tween_;
};

bool ReadField(const Json& j, RotateMode& out, LoadContext& ctx);

}  // namespace tv
