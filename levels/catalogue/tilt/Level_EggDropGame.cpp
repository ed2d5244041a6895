/*
 * Runs a timed catching game: the play button starts three clocks that OnFrame advances, for the
 * total, the shown seconds and the spawning. Spawned eggs hold a reference back to the level and
 * report their own trigger hits, so a break ends in WrongAnswer while a catch only takes the egg
 * off the level's list. Outlasting timeEnd wins; a break stops the clocks, and a delayed callback
 * resets the level.
 */
#include "levels/catalogue/tilt/Level_EggDropGame.h"

#include <algorithm>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/DragUI.h"

void Level_EggDropGame::StartLevel() {
  BaseLevel::StartLevel();
  if (checkFaill) {
    // Screen y 0 is converted to world space so the line sits on the bottom edge whatever the
    // screen's shape; its x stays as placed.
    float bottom = tv::Camera::ScreenToWorldPoint({0, 0}).y;
    checkFaill->SetPosition({checkFaill->position().x, bottom, 0});
  }
}

void Level_EggDropGame::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btnPlay) btnPlay->onClick.AddListener([this] { StartFallingEgg(); });
  timeCurrent = static_cast<int>(timeEnd);
  ShowTime(timeCurrent);
}

void Level_EggDropGame::UpdateText() {
  BaseLevel::UpdateText();
  ShowTime(timeCurrent);
}

void Level_EggDropGame::ShowTime(int seconds) { tap::Show(txtTimeReset.get(), std::to_string(std::max(0, seconds))); }

void Level_EggDropGame::StartFallingEgg() {
  // A second press during a game must not rewind the clocks.
  if (isStastFallingEgg || IsSolved()) return;
  timePlay = timeDelay = timeDelta = 0;
  timeCurrent = static_cast<int>(timeEnd);
  ShowTime(timeCurrent);
  isStastFallingEgg = true;
  if (btnPlay) btnPlay->gameObject()->SetActive(false);
}

void Level_EggDropGame::OnFrame() {
  BaseLevel::OnFrame();
  if (!isStastFallingEgg) return;
  const float dt = tv::Time::deltaTime;
  timePlay += dt;
  timeDelta += dt;
  timeDelay += dt;
  if (timeDelta >= 1.f) {
    // Subtracting instead of zeroing carries the remainder over: 1.02 leaves 0.02, so the
    // countdown does not drift behind timePlay.
    timeDelta -= 1.f;
    ShowTime(--timeCurrent);
  }
  // Tested before spawning, so the winning frame adds no egg. Eggs still in the air at that moment
  // need not be caught.
  if (timePlay > timeEnd) {
    isStastFallingEgg = false;
    ShowTime(0);
    RightAnswer();
    return;
  }
  // The clock starts at 0, so the first egg comes half a second after the start. At most one egg
  // spawns a frame; a longer backlog is worked off over the next frames.
  if (timeDelay >= kSpawnEvery) {
    timeDelay -= kSpawnEvery;
    SpawnEgg();
  }
}

void Level_EggDropGame::SpawnEgg() {
  if (!prefabsEgg || !left || !right) return;
  tv::GameObject* go = tv::Instantiate(prefabsEgg.get(), transform(), false);
  if (!go) return;
  go->SetName("Egg");
  auto* egg = go->GetComponent<Level_EggDropGame_Egg>();
  if (egg) {
    // The egg's references are filled in while the copy is still inactive, before SetActive(true)
    // below lets it fall and hit triggers.
    egg->levelCurrent = tv::Ref<Level_EggDropGame>(this);
    tv::Transform* t = go->transform();
    if (tv::Transform* c = t->Find("Icon")) egg->iconEgg = tv::Ref<tv::GameObject>(c->gameObject());
    if (tv::Transform* c = t->Find("Broken")) egg->eggBroken = tv::Ref<tv::GameObject>(c->gameObject());
    egg->rb = tv::Ref<tv::Rigidbody2D>(go->GetComponent<tv::Rigidbody2D>());
    lsEgg.push_back(tv::Ref<Level_EggDropGame_Egg>(egg));
  }
  // One space for the spawn point: the markers' positions on the level's root.
  const float x = tv::Random::Range(left->localPosition().x, right->localPosition().x);
  // Height comes from the left marker alone; the right one only bounds x.
  go->transform()->SetLocalPosition({x, left->localPosition().y + kSpawnAbove, 0});
  go->SetActive(true);
}

void Level_EggDropGame::RemoveEgg(Level_EggDropGame_Egg* egg) {
  // Also sweeps out references that have gone null, so eggsInAir() does not count them after a
  // removal.
  lsEgg.erase(std::remove_if(lsEgg.begin(), lsEgg.end(),
                             [egg](const tv::Ref<Level_EggDropGame_Egg>& e) { return !e || e.get() == egg; }),
              lsEgg.end());
}

void Level_EggDropGame::WrongAnswer() {
  // One broken egg ends the game: eggs still falling until the restart count no more.
  if (IsSolved() || isFailing) return;
  // Set before the base call, so further eggs that break cannot schedule a second restart.
  isFailing = true;
  BaseLevel::WrongAnswer();
  isStastFallingEgg = false;
  if (DragUI* d = O_Egg ? O_Egg->gameObject()->GetComponent<DragUI>() : nullptr) d->SetActiveDragNew(false);
  // The broken egg stays in sight a moment; then the game starts over, the basket back in
  // its place, the play button shown and the countdown at timeEnd.
  tv::Timers::After(this, kRestartSeconds, [this] {
    // The player may leave during the delay; the level is then left untouched.
    if (Leaving()) return;
    if (O_Egg) O_Egg->SetLocalPosition(basketStart);
    if (btnPlay) btnPlay->gameObject()->SetActive(true);
    timeCurrent = static_cast<int>(timeEnd);
    ShowTime(timeCurrent);
    ResetLevel();
  });
}

void Level_EggDropGame_Egg::OnTriggerEnter2D(tv::Collider2D* other) {
  // An egg's first ground or basket hit decides its fate; later contacts are ignored.
  if (!other || isLanded || isBroken) return;
  Level_EggDropGame* level = levelCurrent.get();
  if (other->gameObject()->CompareTag("Respawn")) {
    isBroken = true;
    gameObject()->SetName("EggBroken");
    if (rb) {
      rb->SetVelocity({0, 0});
      // Taken out of the simulation, the broken egg stays where it hit.
      rb->simulated = false;
    }
    if (iconEgg) iconEgg->SetActive(false);
    if (eggBroken) eggBroken->SetActive(true);
    if (level) level->WrongAnswer();
    // At 0.15 s the shell is gone well before the level's restart at 0.6 s. The id is cleared
    // first in the callback, so OnDisable has no running timer to cancel when the egg is
    // destroyed.
    timer = tv::Timers::After(this, Level_EggDropGame::kBreakSeconds, [this] {
      timer = 0;
      if (Level_EggDropGame* l = levelCurrent.get()) l->RemoveEgg(this);
      tv::Destroy(gameObject());
    });
  } else if (other->gameObject()->CompareTag("Finish")) {
    if (level) level->RemoveEgg(this);
    if (rb) {
      rb->SetVelocity({0, 0});
      rb->SetGravityScale(0);
      rb->simulated = false;
    }
    isLanded = true;
    gameObject()->SetName("EggCaught");
    // As a child of the collider it hit, the caught egg travels along with the basket.
    transform()->SetParent(other->transform(), true);
  }
}

void Level_EggDropGame_Egg::OnDisable() {
  if (timer) tv::Timers::Cancel(timer);
  timer = 0;
}

TOLVARY_COMPONENT(Level_EggDropGame, BaseLevel,
    TV_FIELDS(prefabsEgg, O_Egg, btnPlay, left, right, txtTimeReset, checkFaill, timeEnd, basketStart)
    TV_METHODS(StartFallingEgg, FailQuest));
TOLVARY_COMPONENT(Level_EggDropGame_Egg, void, TV_FIELDS(levelCurrent, iconEgg, eggBroken, rb));
