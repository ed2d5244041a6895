/*
 * Drives the cars each frame, stops them once a light is on the post, and from then on watches for
 * the dog to reach endPoint. The level hands itself to its cars and lights on the first frame; the
 * cars read isRedLight from it, and a light dropped near the post sets that flag through
 * LightPlaced.
 */
#include "levels/catalogue/dragtarget/Level_HelpDogCrossRoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

// ---- Car ---------------------------------------------------------------------

void Level_HelpDogCrossRoad_Car::Init(Level_HelpDogCrossRoad* lv) {
  level.Reset(lv);
  if (!lv) return;
  // idLane must be set before this runs, as the markers are picked here once; an unknown lane
  // copies none and only logs.
  switch (idLane) {
    case 3: posStartCar = lv->posStartCar_L3; posEndCar = lv->posEndCar_L3; posStopCar = lv->posStopCar_L3; break;
    case 2: posStartCar = lv->posStartCar_L2; posEndCar = lv->posEndCar_L2; posStopCar = lv->posStopCar_L2; break;
    case 1: posStartCar = lv->posStartCar_L1; posEndCar = lv->posEndCar_L1; posStopCar = lv->posStopCar_L1; break;
    default:
      tv::Log::Info("Car " + transform()->Path() + ": lane " + std::to_string(idLane) + " is no lane; it stays parked");
      break;
  }
}

void Level_HelpDogCrossRoad_Car::MoveCar() {
  // Without all three markers of a lane there is nowhere to drive.
  if (!level || !HasLane()) return;
  tv::Transform* t = transform();
  tv::Vec3 p = t->position();
  if (level->isRedLight) {
    const float stopX = posStopCar->position().x;
    // A car already past the line when the light goes on is put back on it: with the line at x 2,
    // a car at 3.5 jumps to 2. The same test corrects a last step that overshoots.
    if (p.x >= stopX) {
      t->SetPosition({stopX, p.y, p.z});
      return;
    }
  } else if (p.x >= posEndCar->position().x) {
    // The step below still runs in this frame, so the car moves on from the start at once.
    t->SetPosition({posStartCar->position().x, p.y, p.z});
  }
  t->Translate(t->right() * (speedMove * tv::Time::deltaTime));
}

// ---- Light -------------------------------------------------------------------

void Level_HelpDogCrossRoad_RedLight::Init(Level_HelpDogCrossRoad* lv) {
  level.Reset(lv);
  dragUI.Reset(gameObject()->GetComponent<DragUI>());
}

void Level_HelpDogCrossRoad_RedLight::OnBeginDrag() {
  if (level && level->Map) transform()->SetParent(level->Map.get());
}

void Level_HelpDogCrossRoad_RedLight::OnEndDrag() {
  if (!level || !level->posRedLight || !dragUI) return;
  if (drag::Dist(transform(), level->posRedLight.get()) > kReach) return;  // stays where dropped
  transform()->SetPosition(level->posRedLight->position());
  // Nothing here sets isRedLight back to false, so the placed light is locked to match.
  dragUI->isCanActive = false;
  level->LightPlaced();
}

// ---- Level -------------------------------------------------------------------

void Level_HelpDogCrossRoad::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto& light : redLight)
    if (light) light->Init(this);
  for (auto& car : cars)
    if (car) car->Init(this);
}

void Level_HelpDogCrossRoad::LightPlaced() {
  isRedLight = true;
  if (dog) dog->typeDrag = TypeDrag::Y_axis;
}

void Level_HelpDogCrossRoad::OnFrame() {
  BaseLevel::OnFrame();
  // Cars are updated ahead of the early return below, so they drive before the light is placed and
  // still roll up to their stop lines after the win.
  for (auto& car : cars)
    if (car) car->MoveCar();
  if (!isRedLight || isEnd || !dog || !endPoint) return;
  if (drag::Dist(dog->transform(), endPoint.get()) <= kReach) {
    isEnd = true;
    dog->SetActiveDrag(false);
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_HelpDogCrossRoad_Car, void,
    TV_FIELDS(idLane, posStartCar, posEndCar, posStopCar, level, speedMove));
TOLVARY_COMPONENT(Level_HelpDogCrossRoad_RedLight, void,
    TV_FIELDS(dragUI, level)
    TV_METHODS(OnBeginDrag, OnEndDrag));
TOLVARY_COMPONENT(Level_HelpDogCrossRoad, BaseLevel,
    TV_FIELDS(redLight, posRedLight, Map, cars, posStartCar_L1, posStartCar_L2, posStartCar_L3, posEndCar_L1, posEndCar_L2,
              posEndCar_L3, posStopCar_L1, posStopCar_L2, posStopCar_L3, dog, endPoint, isRedLight)
    TV_METHODS(OnEndDragDog));
