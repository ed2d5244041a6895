/*
 * Tests the clouds every frame until the sky is clear, then sets isSun so that the ending runs
 * once. The clouds are locked in place, and the smile and the win wait for the rain to run out, or
 * follow at once without a rain image.
 */
#include "levels/catalogue/tilt/Level_CatNotGetWet.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenExt.h"
#include "levels/framework/DragUI.h"

bool Level_CatNotGetWet::SkyClear() const {
  // An empty list counts as not clear; otherwise the loop below would find nothing in the way and
  // the level would win by itself.
  if (!sun || clouds.empty()) return false;
  for (const auto& c : clouds)
    if (!c || (c->position() - sun->position()).Length() < kClearDistance) return false;
  return true;
}

void Level_CatNotGetWet::OnFrame() {
  BaseLevel::OnFrame();
  if (isSun || !SkyClear()) return;
  isSun = true;
  for (const auto& c : clouds)
    if (DragUI* d = c ? c->gameObject()->GetComponent<DragUI>() : nullptr) d->SetActiveDrag(false);
  auto done = [this] {
    if (Leaving()) return;
    if (player) player->sprite = spSmilePlayer;
    RightAnswer();
  };
  if (rain)
    tv::DoFillAmount(rain.get(), 0, kRainStopSeconds)->OnComplete(done);
  else
    done();
}

TOLVARY_COMPONENT(Level_CatNotGetWet, BaseLevel, TV_FIELDS(clouds, sun, rain, player, spSmilePlayer));
