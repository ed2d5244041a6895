/*
 * Draws the lamp's cord every frame and lights the lamp on a press made while the cord's two ends
 * meet. Drawing and winning are separate: OnFrame only follows the loose end, and OnPointDown asks
 * Connected at the moment of the press. Joining the ends alone therefore does not win.
 */
#include "levels/catalogue/multitouch/Level_TurnOnLamp_1.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"

void Level_TurnOnLamp_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (imgLight) imgLight->sprite = Dark;
  *isRight = false;
  *_hold1 = *_hold2 = false;
}

void Level_TurnOnLamp_1::OnFrame() {
  BaseLevel::OnFrame();
  if (!lineCord || !cordFrom || !check1) return;
  lineCord->useWorldSpace = true;
  tv::Vec3 a = cordFrom->position(), b = check1->position();
  // A cord that sags a little between its two ends.
  tv::Vec3 mid{(a.x + b.x) / 2, std::min(a.y, b.y) - 0.3f, a.z};
  std::vector<tv::Vec3> pts;
  // Thirteen points on a quadratic curve that starts at a, ends at b and is pulled towards mid
  // without reaching it. With both ends at height 1, mid is at 0.7 and the lowest point at 0.25 +
  // 0.35 + 0.25 = 0.85.
  for (int i = 0; i <= 12; ++i) {
    float t = i / 12.f, u = 1 - t;
    pts.push_back(a * (u * u) + mid * (2 * u * t) + b * (t * t));
  }
  lineCord->SetPositions(pts);
}

// Indices other than 1 and 2 give null, which the callers skip.
bool* Level_TurnOnLamp_1::Flag(int indexHold) {
  return indexHold == 1 ? &*_hold1 : indexHold == 2 ? &*_hold2 : nullptr;
}

bool Level_TurnOnLamp_1::Connected() const {
  if (!check1 || !check2) return false;
  tv::Vec3 a = check1->position(), b = check2->position();
  if (std::fabs(a.x - b.x) <= kTouching && std::fabs(a.y - b.y) <= kTouching) return true;
  // Height alone decides here; x plays no part once the lamp's end is lower.
  return a.y < b.y;
}

void Level_TurnOnLamp_1::OnPointDown(int indexHold) {
  if (bool* f = Flag(indexHold)) *f = true;
  if (!Connected()) return;
  if (imgLight) imgLight->sprite = Light;
  RightAnswer();
}

void Level_TurnOnLamp_1::HoldClick(int indexHold) {
  if (bool* f = Flag(indexHold)) *f = true;
}

void Level_TurnOnLamp_1::OnPointUp(int indexHold) {
  if (bool* f = Flag(indexHold)) *f = false;
}

void Level_TurnOnLamp_1::RightAnswer() {
  if (*isRight) return;
  *isRight = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_TurnOnLamp_1, BaseLevel, TV_FIELDS(Light, Dark, imgLight, check1, check2, lineCord, cordFrom)
    TV_METHODS(OnPointDown, OnPointUp, HoldClick));
