#include "levels/catalogue/motion/Level_LitTorchs.h"

#include "engine/core/Tween.h"
#include "engine/platform/Input.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_LitTorchs::OnDragFire() {
  if (indexFired_ >= 0 || !fireObj) return;
  const tv::Vec3 p = fireObj->transform()->position();
  for (int i = 0; i < static_cast<int>(torchs.size()); ++i) {
    Torch& t = torchs[i];
    if (t.isFired || !t.posSetFire) continue;
    tv::Vec3 d = t.posSetFire->position() - p;
    d.z = 0;
    if (d.Length() > kCatchDistance) continue;
    t.isFired = true;
    ShowFire(i, true);
    fireObj->SetActive(false);
    indexFired_ = i;
    return;
  }
}

void Level_LitTorchs::OnFrame() {
  BaseLevel::OnFrame();
  if (indexFired_ >= 0 && !isEnd) Acceleration();
}

void Level_LitTorchs::Acceleration() { ControllFire(indexFired_, motion::Shortened(tv::Input::acceleration)); }

void Level_LitTorchs::ShowFire(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(torchs.size())) return;
  if (torchs[index].fire) torchs[index].fire->SetActive(shown);
}

void Level_LitTorchs::Lean(int index, float angle, std::function<void()> then) {
  if (index < 0 || index >= static_cast<int>(torchs.size()) || !torchs[index].fire) return;
  tv::Transform* flame = torchs[index].fire->transform();
  tv::Tweens::Kill(flame);
  tv::TweenRef t = tv::Tweens::RotateZ(flame, angle, kLeanSeconds);
  if (then) t->OnComplete(std::move(then));
}

void Level_LitTorchs::LeanTo(int index, float angle) {
  // Restarting the same lean every frame would never let it move (a tween made this frame
  // first runs next frame), so a lean restarts only when the tilt changes its direction.
  if (leaning_ && leanAngle_ == angle) return;
  leaning_ = true;
  leanAngle_ = angle;
  Lean(index, angle);
}

void Level_LitTorchs::ControllFire(int index, tv::Vec3 g) {
  const float x = g.x;
  switch (index) {
    case 0:  // the left torch: leaning right runs the fire along the other two
      if (x >= kTilt) {
        isEnd = true;
        Lean(0, -90.f, [this] {
          ShowFire(1, true);
          ShowFire(2, true);
          Lean(0, 0.f, [this] {
            WrongAnswer();
            ResetLevel();
          });
        });
      } else {
        LeanTo(0, x <= -kTilt ? 90.f : 0.f);
      }
      break;
    case 1:  // the middle torch: either way it reaches one neighbour
      if (x <= -kTilt) {
        isEnd = true;
        Lean(1, 90.f, [this] {
          ShowFire(0, true);
          ShowFire(2, false);
          Lean(1, 0.f, [this] { RightAnswer(); });
        });
      } else if (x >= kTilt) {
        isEnd = true;
        Lean(1, -90.f, [this] {
          ShowFire(0, false);
          ShowFire(2, true);
          Lean(1, 0.f, [this] { RightAnswer(); });
        });
      }
      break;
    case 2:  // the right torch: leaning left runs the fire along the other two
      if (x <= -kTilt) {
        isEnd = true;
        Lean(2, 90.f, [this] {
          ShowFire(0, true);
          ShowFire(1, true);
          Lean(2, 0.f, [this] {
            WrongAnswer();
            ResetLevel();
          });
        });
      } else {
        LeanTo(2, x >= kTilt ? -90.f : 0.f);
      }
      break;
    default:
      break;
  }
}

TOLVARY_COMPONENT(Level_LitTorchs, BaseLevel, TV_FIELDS(torchs, fireObj) TV_METHODS(OnDragFire));
