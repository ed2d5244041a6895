/*
 * Each tap moves a piece's target angle on by 90 degrees and starts a tween; when the tween ends,
 * the piece is judged by its type and the whole row is checked. The check also runs once at the
 * start, and isEnd closes the level to further turns. Angles stay in the range 0 to 270, which
 * RightAt relies on.
 */
#include "levels/catalogue/tap/Level_ArrangePipes.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "levels/catalogue/tap/TapCommon.h"

namespace {
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }
}  // namespace

// Straight and Vertical pieces look the same after half a turn, so two angles fit each. A curved
// piece has one: with valueAlpha 90 it accepts 89.9 to 90.1 and refuses 270.
bool WaterPipe::RightAt(float a) const {
  switch (type) {
    case TypeWaterPipe::Straight: return Within(a, 89.9f, 90.1f) || Within(a, 269.9f, 270.1f);
    case TypeWaterPipe::Vertical: return Within(a, 0.f, 0.1f) || Within(a, 179.9f, 180.1f);
    case TypeWaterPipe::Curved: return Within(a, valueAlpha - 0.1f, valueAlpha + 0.1f);
  }
  return false;
}

void Level_ArrangePipes::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (int i = 0; i < static_cast<int>(WaterPipes.size()); ++i) {
    WaterPipe& p = WaterPipes[i];
    if (p.pipeBtn) {
      if (tv::Transform* piece = p.pipeBtn->transform()->parent()) piece->SetLocalEulerAngles({0, 0, p.currentAngle});
    }
    // The index is captured, not a reference to the pipe, so the handler does not depend on where
    // the vector keeps its elements.
    tap::Wire(p.pipeBtn.get(), [this, i] { ChangeWaterPipe(i); });
  }
  // Only a finished turn works out isRight, so these pieces count as right until they are first
  // turned; from then on their angle decides.
  for (int i : {0, 3, 6, 7, 9})
    if (i < static_cast<int>(WaterPipes.size())) WaterPipes[i].isRight = true;
  CheckAnswer();
}

void Level_ArrangePipes::ChangeWaterPipe(int i) {
  if (*isEnd || i < 0 || i >= static_cast<int>(WaterPipes.size())) return;
  WaterPipe& p = WaterPipes[i];
  // Taps during a turn are dropped, so the tween's target and currentAngle stay in step.
  if (p.isRotating || !p.pipeBtn) return;
  tv::Transform* piece = p.pipeBtn->transform()->parent();
  if (!piece) return;
  // Wraps at a full circle: 180 becomes 270, and 270 becomes 360 and then 0.
  p.currentAngle += 90;
  if (p.currentAngle >= 360) p.currentAngle = 0;
  p.isRotating = true;
  tv::Ref<tv::Transform> ref(piece);
  tv::Tweens::RotateZ(piece, p.currentAngle, kTurnSeconds)->OnComplete([this, i, ref] {
    // The turn ends half a second later, so the piece and the index are checked again before use.
    tv::Transform* t = ref.get();
    if (!t || i >= static_cast<int>(WaterPipes.size())) return;
    WaterPipe& w = WaterPipes[i];
    tv::Tweens::Kill(t);
    if (w.currentAngle < 0) w.currentAngle += 360;
    // Writes the exact angle, so that no remainder of the tween is left in the picture.
    t->SetLocalEulerAngles({0, 0, w.currentAngle});
    w.isRotating = false;
    w.isRight = w.RightAt(w.currentAngle);
    CheckAnswer();
  });
}

void Level_ArrangePipes::CheckAnswer() {
  if (*isEnd || WaterPipes.empty()) return;
  for (const WaterPipe& p : WaterPipes)
    if (!p.isRight) return;
  *isEnd = true;
  // Water reaches every piece.
  for (const WaterPipe& p : WaterPipes)
    if (p.pipeBtn)
      if (auto* g = p.pipeBtn->targetGraphic.get() ? p.pipeBtn->targetGraphic.get()
                                                   : p.pipeBtn->gameObject()->GetComponent<tv::Graphic>())
        g->color = {0.31f, 0.70f, 0.95f, 1};
  RightAnswer();
}

TOLVARY_COMPONENT(Level_ArrangePipes, BaseLevel, TV_FIELDS(WaterPipes) TV_METHODS(ChangeWaterPipe));
