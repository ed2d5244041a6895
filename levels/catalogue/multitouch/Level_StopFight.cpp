/*
 * Runs a two-finger drag in which a cat and a dog are pulled apart sideways. Each frame OnFrame
 * gives free fingers to free animals, lets Follow move the held ones and tests the distance
 * between them. OnPointDown and OnPointUp keep a separate press count and make a second, slightly
 * easier test when a finger lifts. Both paths end in RightAnswer, and isEnd then stops them.
 * PutBack needs the start positions that OnFirstFrame stores.
 */
#include "levels/catalogue/multitouch/Level_StopFight.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/GameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {
float Dist2D(tv::Vec3 a, tv::Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
bool Live(const tv::Touch& t) { return t.phase != tv::TouchPhase::Ended && t.phase != tv::TouchPhase::Canceled; }
}  // namespace

void Level_StopFight::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto& w : theWrong)
    if (tv::Button* b = w.get()) b->onClick.AddListener(std::function<void()>([this] { WrongAnswer(); }));
  // A canvas found in the scene replaces the one set in the field; the field's own value stays
  // only when none is found.
  if (tv::Canvas* c = tv::GameObject::FindObjectOfType<tv::Canvas>()) parentCanvasOfImageToMove = c;
  *catStart = theCat ? theCat->transform()->position() : tv::Vec3{};
  *dogStart = theDog ? theDog->transform()->position() : tv::Vec3{};
  *isTouchCat = *isTouchDog = *isEnd = false;
  *idTouch_Cat = *idTouch_Dog = -1;
  *indexTouch = *countClick = 0;
}

void Level_StopFight::PutBack() {
  if (theCat) theCat->transform()->SetPosition(*catStart);
  if (theDog) theDog->transform()->SetPosition(*dogStart);
}

// Moves one held animal to its finger's x. The flag comes in by reference because Follow also ends
// the hold: once the finger is gone or lifted, held turns false and the animal stays where it is
// until PutBack runs.
void Level_StopFight::Follow(tv::Button* animal, tv::RuntimeOnly<bool>& held, int fingerId) {
  if (!*held || !animal) return;
  const tv::Touch* t = tv::Input::FindTouch(fingerId);
  if (!t || !Live(*t)) {
    *held = false;
    return;
  }
  tv::Vec3 world = tv::Camera::ScreenToWorldPoint(t->position);
  if (tv::Canvas* c = parentCanvasOfImageToMove.get()) {
    // Onto the canvas's plane and back, so the animal moves in the plane it is drawn in.
    tv::Transform* ct = c->transform();
    tv::Vec3 local = ct->InverseTransformPoint(world);
    local.z = 0;
    world = ct->TransformPoint(local);
  }
  // The animals stay inside the play area, sideways: their middle never leaves it.
  if (const PlayAreaMarkers area = GameHooks::Get().playArea(); area.left && area.right) {
    float lo = area.left->position().x, hi = area.right->position().x;
    // std::clamp is undefined when the low bound exceeds the high one, so markers that are swapped
    // or coincide leave x unlimited.
    if (lo < hi) world.x = std::clamp(world.x, lo, hi);
  }
  tv::Transform* tr = animal->transform();
  tv::Vec3 p = tr->position();
  // Only x is taken from the finger; height and depth stay, so the animals slide along their own
  // level.
  p.x = world.x;
  tr->SetPosition(p);
}

void Level_StopFight::OnFrame() {
  BaseLevel::OnFrame();
  if (*isEnd || !theCat || !theDog) return;
  const auto& touches = tv::Input::touches();
  // With no finger on the screen both holds end and both animals return, whatever the press count
  // says.
  if (touches.empty()) {
    *isTouchCat = *isTouchDog = false;
    *indexTouch = 0;
    PutBack();
    return;
  }
  for (const tv::Touch& t : touches) {
    if (!Live(t)) continue;
    // A finger holds one animal at most: the one holding the cat does not take the dog too.
    if ((*isTouchCat && *idTouch_Cat == t.fingerId) || (*isTouchDog && *idTouch_Dog == t.fingerId)) continue;
    // Measured in screen units, so the reach around an animal is the same wherever it stands: 80
    // away still takes it, 81 does not.
    auto near = [&](tv::Button* animal) {
      tv::Vec2 s = tv::Camera::WorldToScreenPoint(animal->transform()->position());
      return (t.position - s).Length() <= kGrabScreenUnits;
    };
    // The cat is tried first, so a finger within reach of both takes the cat and the dog is left
    // for the next free finger.
    if (!*isTouchCat && near(theCat.get())) {
      *isTouchCat = true;
      *idTouch_Cat = t.fingerId;
      ++*indexTouch;
    } else if (!*isTouchDog && near(theDog.get())) {
      *isTouchDog = true;
      *idTouch_Dog = t.fingerId;
      ++*indexTouch;
    }
  }
  // Follow runs before the distance test, so the test sees this frame's positions and no hold
  // whose finger has already lifted.
  Follow(theCat.get(), isTouchCat, *idTouch_Cat);
  Follow(theDog.get(), isTouchDog, *idTouch_Dog);
  if (*isTouchCat && *isTouchDog &&
      Dist2D(theCat->transform()->position(), theDog->transform()->position()) > kApartHeld) {
    RightAnswer();
    *isEnd = true;
  }
}

void Level_StopFight::OnPointDown() { ++*countClick; }

// Needs two counted presses to judge the distance. After two presses, a lift at 1.65 wins although
// holding needed more than 1.7; a lift at 1.5 puts both back and clears the count, and the second
// finger's lift then leaves it at max(0, -1) = 0.
void Level_StopFight::OnPointUp() {
  if (*isEnd) return;
  if (*countClick < 2) {
    *countClick = std::max(0, *countClick - 1);  // never below nothing held
    PutBack();
    return;
  }
  // If either animal is missing the distance is zero, which cannot reach the winning mark.
  tv::Vec3 d = theCat && theDog ? theCat->transform()->position() - theDog->transform()->position() : tv::Vec3{};
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) >= kApartReleased) {
    RightAnswer();
  } else {
    PutBack();
    *countClick = 0;
  }
}

void Level_StopFight::RightAnswer() {
  // Both OnFrame and OnPointUp can arrive here, so a level already solved is left alone.
  if (IsSolved()) return;
  *isEnd = true;
  if (objFight) objFight->SetActive(false);
  for (auto& g : lsHideOnRight)
    if (g) g->SetActive(false);
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_StopFight, BaseLevel, TV_FIELDS(theCat, theDog, theWrong, parentCanvasOfImageToMove, objFight, lsHideOnRight)
    TV_METHODS(OnPointDown, OnPointUp));
