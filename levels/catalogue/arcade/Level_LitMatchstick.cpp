/*
 * Counts how often the match head enters the strip's trigger and turns the count into a stage of
 * the flame. The head's component keeps the count and hands it to Strike, which picks the view and
 * wins on the last stage.
 */
#include "levels/catalogue/arcade/Level_LitMatchstick.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

void Level_LitMatchstick_Fire::OnTriggerEnter2D(tv::Collider2D* other) {
  if (!other || !other->gameObject() || !other->gameObject()->CompareTag("Finish")) return;
  ++count;
  if (Level_LitMatchstick* l = level.get()) l->Strike(count);
}

// Strikes 3, 4, 5 and 6 give views 1, 2, 3 and 4. Later ones are dropped, so the win comes once as
// the count rises.
void Level_LitMatchstick::Strike(int count) {
  if (count < 3 || count > kStrikesToWin) return;  // the first two strikes only scrape
  SetView(count - 2);
  if (count == kStrikesToWin) RightAnswer();
}

void Level_LitMatchstick::SetView(int viewIndex) {
  tv::Image* f = viewFire.get();
  if (!f) return;
  switch (viewIndex) {
    case 1: f->color = tv::Color(1, 1, 1, 1); break;
    // From here on only the picture and its size change; the flame is visible because view 1 has
    // already made it opaque.
    case 2: f->sprite = spFire1; f->SetNativeSize(); break;
    case 3: f->sprite = spFire2; f->SetNativeSize(); break;
    case 4: f->sprite = spFire3; f->SetNativeSize(); break;
    default: break;
  }
}

TOLVARY_COMPONENT(Level_LitMatchstick_Fire, void,
    .Field("level", &Level_LitMatchstick_Fire::level)
    .Field("count", &Level_LitMatchstick_Fire::count));

TOLVARY_COMPONENT(Level_LitMatchstick, BaseLevel,
    .Field("viewFire", &Level_LitMatchstick::viewFire)
    .Field("spFire1", &Level_LitMatchstick::spFire1)
    .Field("spFire2", &Level_LitMatchstick::spFire2)
    .Field("spFire3", &Level_LitMatchstick::spFire3)
    .Method("SetView", &Level_LitMatchstick::SetView));
