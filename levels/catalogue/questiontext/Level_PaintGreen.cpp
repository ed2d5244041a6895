/*
 * OnFrame walks through three steps in a fixed order, rain, planting, painting, each closed by its
 * own flag. The returns let only the current step be tested, so an object brought into place early
 * counts only when its turn comes. CheckAnswer is the last step: it does nothing until all three
 * flags are set and the clouds are far enough out, then sends them off and wins.
 */
#include "levels/catalogue/questiontext/Level_PaintGreen.h"

#include <cmath>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphic.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

void Level_PaintGreen::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (dragSon) brushStart_ = dragSon->transform()->localPosition();
}

void Level_PaintGreen::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone_) {
    if (dragCloud1 && dragCloud2 && viewRain &&
        qt::Dist2D(dragCloud1->transform(), dragCloud2->transform()) <= kReach) {
      isDone_ = true;  // done as the rain starts
      viewRain->fillAmount = 0;
      // It rains under the clouds, wherever they met.
      tv::Transform* r = viewRain->transform();
      // Only x follows the clouds: with them at x 1.0 and 1.4 the rain moves to 1.2 and keeps its
      // own y and z.
      const float midX = (dragCloud1->transform()->position().x + dragCloud2->transform()->position().x) * 0.5f;
      r->SetPosition({midX, r->position().y, r->position().z});
      viewRain->gameObject()->SetActive(true);
      tv::Image* rain = viewRain.get();
      tv::Tweens::Float(rain, 0.f, 1.f, kRainSeconds, [rain](float v) { rain->fillAmount = v; })
          ->OnComplete([this, rain] {
            if (Leaving()) return;
            if (viewCo && !spCo.empty()) viewCo->sprite = spCo;
            rain->gameObject()->SetActive(false);
          });
    }
    return;
  }
  if (!isDone2_) {
    if (dragTK && viewCo && qt::Dist2D(dragTK->transform(), viewCo->transform()) <= kReach) {
      if (viewTK && !spTK.empty()) viewTK->sprite = spTK;
      dragTK->gameObject()->SetActive(false);  // planted
      isDone2_ = true;
    }
    return;
  }
  if (!isDone3_) {
    tv::GameObject* q = QuestionObject();
    if (dragSon && q && qt::Dist2D(dragSon->transform(), q->transform()) <= kReach) {
      // The step counts even if the question has no Graphic to colour.
      if (auto* g = q->GetComponent<tv::Graphic>()) g->color = {0, 1, 0, 1};
      isDone3_ = true;
      // The brush goes back to the shelf so the green question can be read.
      dragSon->SetActiveDrag(false);
      tv::Tweens::LocalMove(dragSon->transform(), brushStart_, 0.4f);
    }
  }
}

void Level_PaintGreen::CheckAnswer() {
  if (!isDone_ || !isDone2_ || !isDone3_ || finishing_ || !dragCloud1 || !dragCloud2) return;
  tv::Transform* c1 = dragCloud1->transform();
  tv::Transform* c2 = dragCloud2->transform();
  // Each cloud is measured from its parent's origin, not from the other cloud; one still inside
  // kApartX holds the finish back.
  if (std::fabs(c1->localPosition().x) < kApartX || std::fabs(c2->localPosition().x) < kApartX) return;
  // Keeps a repeated call from starting the tweens again and winning twice.
  finishing_ = true;
  dragCloud1->SetActiveDrag(false);
  dragCloud2->SetActiveDrag(false);
  tv::Tweens::MoveX(c1, c1->localPosition().x > 0 ? kAwayX : -kAwayX, kAwaySeconds);
  // Both tweens take kAwaySeconds, so the win can hang on this one alone.
  tv::Tweens::MoveX(c2, c2->localPosition().x > 0 ? kAwayX : -kAwayX, kAwaySeconds)->OnComplete([this] {
    if (!Leaving()) RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_PaintGreen, BaseLevel,
    TV_FIELDS(dragSon, dragCloud1, dragCloud2, dragTK, viewRain, viewCo, spCo, viewTK, spTK) TV_METHODS(CheckAnswer));
