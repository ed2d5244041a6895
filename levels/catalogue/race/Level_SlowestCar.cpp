/*
 * Keeps four cars running back and forth between their own pairs of points and takes a press on
 * any of them as wrong. The answer is car0, a separate button that is not moved here. StartLevel
 * sets off the traffic and a repeating hint, while OnFirstFrame wires the buttons.
 */
#include "levels/catalogue/race/Level_SlowestCar.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

// Seconds for one way, with cars numbered from 1: car 4 takes twice as long over a leg as car 1.
float Level_SlowestCar::LegTime(int car) {
  switch (car) {
    case 1: return 2.0f;
    case 2: return 3.0f;
    case 3: return 3.0f;
    default: return 4.0f;
  }
}

void Level_SlowestCar::Shuttle(tv::Transform* car, tv::Transform* from, tv::Transform* to, float seconds) {
  if (!car || !from || !to) return;
  tv::Ref<tv::Transform> carRef(car), fromRef(from), toRef(to);
  tv::Tweens::LocalMove(car, to->localPosition(), seconds)
      ->SetLink(car->gameObject())
      ->OnComplete([this, carRef, fromRef, toRef, seconds] {
        if (!carRef || Leaving()) return;
        tv::Vec3 s = carRef->localScale();
        carRef->SetLocalScale({-s.x, s.y, s.z});  // face the way back
        // Each finished leg starts the next with its ends swapped, until the car is gone or the
        // level is leaving.
        Shuttle(carRef.get(), toRef.get(), fromRef.get(), seconds);
      });
}

void Level_SlowestCar::StartLevel() {
  BaseLevel::StartLevel();
  const tv::Ref<tv::Transform>* cars[] = {&car1, &car2, &car3, &car4};
  const std::vector<tv::Ref<tv::Transform>>* ways[] = {&moveCar1, &moveCar2, &moveCar3, &moveCar4};
  for (int i = 0; i < 4; ++i) {
    const auto& w = *ways[i];
    if (w.size() < 2) continue;
    Shuttle(cars[i]->get(), w[0].get(), w[1].get(), LegTime(i + 1));
  }
  tv::Timers::Every(gameObject(), kHandEvery, [this] {
    GameController* gc = GameController::Instance();
    // A tick outside play shows nothing; the next one tests again.
    if (Leaving() || !gc || gc->stateGame != StateGame::PLAYING || !car0) return;
    gc->ShowTutorial(car0->transform());
  });
}

void Level_SlowestCar::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Transform* car : {car1.get(), car2.get(), car3.get(), car4.get()}) {
    if (!car) continue;
    if (auto* b = car->gameObject()->GetComponent<tv::Button>()) b->onClick.AddListener([this] { WrongAnswer(); });
  }
  if (car0) car0->onClick.AddListener([this] { RightAnswer(); });
}

TOLVARY_COMPONENT(Level_SlowestCar, BaseLevel,
    TV_FIELDS(car1, car2, car3, car4, car0, moveCar1, moveCar2, moveCar3, moveCar4));
