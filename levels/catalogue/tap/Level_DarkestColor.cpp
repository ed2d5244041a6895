#include "levels/catalogue/tap/Level_DarkestColor.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_DarkestColor::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (tv::GameObject* q = QuestionText.get()) tap::Wire(q->GetComponent<tv::Button>(), [this] {
      FitRing();
      RightAnswer();
    });
  // A new shade per swatch: (a, a/2, a/3) for a in 100..254, never as dark as the text.
  gameObject()->ForEachInTree([](tv::GameObject* g) {
    if (!g->CompareTag(kSwatchTag)) return;
    tv::Image* img = g->GetComponent<tv::Image>();
    if (!img) return;
    const int a = tv::Random::Range(100, 255);
    img->color = {a / 255.f, (a / 2) / 255.f, (a / 3) / 255.f, 1.f};
  });
}

// The ring goes round the question as it reads in the player's language.
void Level_DarkestColor::FitRing() {
  tv::GameObject* q = QuestionText.get();
  tv::Text* text = q ? q->GetComponent<tv::Text>() : nullptr;
  tv::Transform* r = ring.get();
  if (!text || !r) return;
  r->SetSizeDelta({std::min(text->preferredWidth() + kRingMargin, kRingMaxWidth), r->sizeDelta().y});
}

TOLVARY_COMPONENT(Level_DarkestColor, BaseLevel, TV_FIELDS(ring));
