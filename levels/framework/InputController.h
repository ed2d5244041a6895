// A mover: the primary finger steers `moveTarget`, kept inside the rectangle _min.._max.
//   Follow  the target moves toward the finger (0.45 above it, so the finger does not hide
//           it) at `speed` world units a second
//   Point   the target moves by the finger's own movement times 1.3 (a trackpad)
// It also follows the target slightly with the camera (ShakeCamOnMove) and shakes the camera
// on a hit (ShakeCamOnDam). It acts wherever it is placed; no level calls it.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace tv {
class Transform;
}

enum class InputType : int { Follow = 0, Point = 1 };

class InputController : public tv::Component {
 public:
  static constexpr float kFollowAbove = 0.45f;     // world units between finger and target
  static constexpr float kPointGain = 1.3f;        // target movement per finger movement
  static constexpr float kCameraFollow = 0.05f;    // camera x per target x

  static InputController* Instance() { return instance_.get(); }
  static inline bool ShakeCamOnMove = true;
  // Every frame it reports whether the finger is down to GameHooks::inputAction (cleared
  // when the controller goes).

  // ---- Scene values ----
  InputType _inputType = InputType::Follow;
  float speed = 5.f;
  tv::Ref<tv::Transform> moveTarget;
  tv::Vec3 _min{-100, -100, 0};
  tv::Vec3 _max{100, 100, 0};

  // ---- State ----
  bool CanControlPermission = true;
  bool _IsTouch = false;
  bool onShakeCam = false;
  float _xPos = 0, _yPos = 0;          // finger world point this frame (0 when up)
  float _LastXpos = 0, _LastYpos = 0;  // the previous frame's
  tv::Vec2 _TempVector2;               // the last target point
  tv::Vec3 _vecPos;                    // the finger's world point
  float _delayTime = 0;

  void Reload() { _IsTouch = false; }
  bool canControl() const { return _canControl; }
  // Moves tf toward position by at most speed x frame time, inside the rectangle.
  void MoveTo(tv::Transform* tf, tv::Vec2 position);
  // Places tf at position, inside the rectangle.
  void MoveQuickTo(tv::Transform* tf, tv::Vec2 position);
  // Shakes the camera for `time` seconds by up to `streng` world units, fading out; with
  // disableControl the finger does nothing until it is over.
  void ShakeCamOnDam(float time, float streng, bool disableControl);
  void OnDoneShakeCam();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TouchStep();
  tv::Vec2 ClampToArea(tv::Vec2 p) const;

  bool _canControl = true;
  bool hadTouchLastFrame_ = false;
  bool movedCamera_ = false;
  tv::RuntimeOnly<tv::TweenRef> shake_;
  static inline tv::Ref<InputController> instance_;
};
