/*
 * While isStart is set, a timer sends pooled cars along random lanes, some to the left and some to
 * the right. A tap on a left car turns it back and lowers timeCurrent, which holds the cars still
 * to turn, not seconds; at zero the level is solved. A tap on a right car stops the round and
 * parks the traffic until Play starts a new count. A car's active flag doubles as its pool state:
 * an inactive one is free for the next spawn.
 */
#include "levels/catalogue/tap/Level_ClickLeftDirectionCars.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

namespace {
// The picture is the car's first child. Mirroring it alone leaves the scale of the car object
// untouched.
tv::Transform* Picture(tv::GameObject* g) { return g->transform()->childCount() > 0 ? g->transform()->GetChild(0) : nullptr; }

void Face(tv::GameObject* g, bool left) {
  if (tv::Transform* pic = Picture(g)) {
    tv::Vec3 s = pic->localScale();
    s.x = left ? 1.f : -1.f;
    pic->SetLocalScale(s);
  }
}
}  // namespace

void Level_ClickLeftDirectionCars_Car::OnClick() {
  // The level is set when a car is spawned; without one a tap does nothing.
  if (Level_ClickLeftDirectionCars* level = levelCurrent.get()) level->OnclickCar(this);
}

void Level_ClickLeftDirectionCars::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *timeCurrent = 10;
  // This car is the template for the copies, so it stays hidden and does not drive itself.
  if (car) car->gameObject()->SetActive(false);
  OnclickStartLevel();
}

void Level_ClickLeftDirectionCars::ShowRemaining(int n) { tap::Show(txtTimeReset.get(), std::to_string(n)); }

void Level_ClickLeftDirectionCars::OnclickStartLevel() {
  // Serves both the first frame and the Play button, so everything a round changes is reset here.
  if (IsSolved()) return;
  *timeCurrent = timeEnd;
  ShowRemaining(*timeCurrent);
  *timePlay = *timeDelay = *timeDelta = 0;
  *isStart = true;
  if (btnPlay) btnPlay->gameObject()->SetActive(false);
}

void Level_ClickLeftDirectionCars::OnFrame() {
  BaseLevel::OnFrame();
  if (!*isStart) return;
  *timePlay += tv::Time::deltaTime;
  *timeDelay += tv::Time::deltaTime;
  *timeDelta += tv::Time::deltaTime;
  // The timer starts at zero, so the first car comes one full interval after the start.
  if (*timeDelay >= kSpawnEvery) {
    *timeDelay = 0;
    SpawnCar();
  }
}

tv::GameObject* Level_ClickLeftDirectionCars::PooledCar() {
  // Reuses a parked car before making a new one, so the pool grows only when every car in it is on
  // the road.
  for (auto& g : pooledObjects)
    if (g && !g->activeSelf()) return g.get();
  if (!car) return nullptr;
  tv::GameObject* made = tv::Instantiate(car->gameObject(), car->transform()->parent());
  if (!made) return nullptr;
  made->SetName("Car" + std::to_string(pooledObjects.size()));
  pooledObjects.emplace_back(made);
  return made;
}

// Back to the pool: still, and out of play.
void Level_ClickLeftDirectionCars::Park(tv::GameObject* g) {
  if (!g) return;
  // A car can be parked in mid-drive and reused soon after; its old tween would otherwise go on
  // moving it.
  tv::Tweens::Kill(g->transform());
  g->SetActive(false);
}

void Level_ClickLeftDirectionCars::SpawnCar() {
  if (lsMoveCar.empty()) return;
  tv::GameObject* g = PooledCar();
  if (!g) return;
  auto* c = g->GetComponent<Level_ClickLeftDirectionCars_Car>();
  if (!c) return;
  // The remainder keeps the lane valid when the level has fewer lanes than kLanes: with two lanes
  // a draw of 3 gives lane 1.
  const int lane = tv::Random::Range(0, kLanes) % static_cast<int>(lsMoveCar.size());
  const bool left = tv::Random::Range(0, 2) == 0;
  const float seconds = tv::Random::Range(3.f, 4.f);
  const std::vector<tv::Vec3>& pts = lsMoveCar[lane];
  if (pts.size() < 2) return;
  // A reused car still carries its last drive, so its level, direction, lane and turned mark are
  // all written again before it is shown.
  c->levelCurrent.Reset(this);
  c->isLeft = left;
  c->dirCar = pts;
  *c->turned = false;
  Face(g, left);
  g->SetActive(true);
  tv::Transform* t = g->transform();
  // Left cars run from the first point to the second, right cars the other way along the same
  // lane.
  t->SetLocalPosition(left ? pts[0] : pts[1]);
  tv::Ref<tv::GameObject> ref(g);
  // Either way a car that reaches its end goes back to the pool.
  tv::Tweens::LocalMove(t, left ? pts[1] : pts[0], seconds)->SetEase(tv::Ease::Linear)->OnComplete([ref] {
    Park(ref.get());
  });
  tv::Log::Info(g->name() + (left ? " drives left" : " drives right") + " on lane " + std::to_string(lane));
}

// Tells cars apart by isLeft, which stays true after a turn. A second tap on a turned car, now
// facing right, is therefore ignored rather than counted as wrong.
void Level_ClickLeftDirectionCars::OnclickCar(Level_ClickLeftDirectionCars_Car* c) {
  if (!c || !*isStart || IsSolved()) return;
  if (!c->isLeft) {
    WrongAnswer();
    return;
  }
  if (*c->turned) return;  // a left car counts once, however often it is tapped
  *c->turned = true;
  tv::GameObject* g = c->gameObject();
  tv::Transform* t = g->transform();
  // Ends the drive to the left first, so that two tweens do not pull the car in opposite
  // directions.
  tv::Tweens::Kill(t);
  Face(g, false);
  tv::Ref<tv::GameObject> ref(g);
  // The way back leads to the lane's first point, where the left car came from, and the car is
  // parked there.
  if (c->dirCar.size() >= 2)
    tv::Tweens::LocalMove(t, c->dirCar[0], tv::Random::Range(1.5f, 4.f))->SetEase(tv::Ease::Linear)->OnComplete([ref] {
      Park(ref.get());
    });
  // Counts at the tap, not when the car gets back: with 3 left, the third turned car solves the
  // level while still on the road.
  --*timeCurrent;
  ShowRemaining(*timeCurrent);
  if (*timeCurrent <= 0) {
    ShowRemaining(0);
    *isStart = false;
    // The solved picture: the traffic stands still where it is.
    for (auto& car : pooledObjects)
      if (car) tv::Tweens::Kill(car->transform());
    RightAnswer();
  }
}

void Level_ClickLeftDirectionCars::WrongAnswer() {
  // A late wrong answer must not clear the solved picture.
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  // The traffic stops and clears; Play starts the count again.
  *isStart = false;
  if (btnPlay) btnPlay->gameObject()->SetActive(true);
  ShowRemaining(timeEnd);
  // Parking stops the cars and also frees them for the next round.
  for (auto& g : pooledObjects) Park(g.get());
}

TOLVARY_COMPONENT(Level_ClickLeftDirectionCars_Car, void,
    TV_FIELDS(levelCurrent, isLeft, dirCar)
    TV_METHODS(OnClick));

TOLVARY_COMPONENT(Level_ClickLeftDirectionCars, BaseLevel,
    TV_FIELDS(car, lsMoveCar, pooledObjects, txtTimeReset, btnPlay, timeEnd)
    TV_METHODS(OnclickStartLevel));
