// The game's screen and camera, as the game code sees them.
//
//  - screen: the logical portrait phone screen, Screen::width x Screen::height
//    (1080x1920) units, origin bottom-left, y up. Pointer positions are in it.
//  - world: the orthographic camera looks at Camera::position with
//    Camera::orthographicSize = half the visible height in world units (5, so
//    10 units tall and 5.625 wide); the screen centre shows Camera::position.
//  - canvas: the "MainCanvas" covers the screen with 1080x1920 canvas units, so
//    one screen unit is one canvas unit, and 192 of them make a world unit at
//    size 5.
//
// The window (letterboxing, HiDPI, pixels) is the renderer's business; it turns
// window positions into screen positions before they reach the input layer.
#pragma once
#include "engine/core/Math.h"

namespace tv {

struct Screen {
  static constexpr int width = 1080;
  static constexpr int height = 1920;
  static constexpr Vec2 size() { return {static_cast<float>(width), static_cast<float>(height)}; }
  static constexpr Vec2 center() { return {width * 0.5f, height * 0.5f}; }
  // Canvas units per world unit at the default camera size.
  static constexpr float canvasUnitsPerWorldUnit = 192.f;
};

struct Camera {
  static constexpr float kDefaultOrthographicSize = 5.f;
  static constexpr float aspect = static_cast<float>(Screen::width) / Screen::height;  // 0.5625

  // The world point at the screen centre, and half the visible height in world units.
  static inline Vec2 position{0, 0};
  static inline float orthographicSize = kDefaultOrthographicSize;

  // Screen units per world unit (192 at size 5).
  static float ScreenUnitsPerWorldUnit() { return Screen::height / (2.f * orthographicSize); }
  static float WorldHeight() { return 2.f * orthographicSize; }
  static float WorldWidth() { return 2.f * orthographicSize * aspect; }

  static Vec3 ScreenToWorldPoint(Vec2 screen) {
    float k = 1.f / ScreenUnitsPerWorldUnit();
    return {position.x + (screen.x - Screen::width * 0.5f) * k, position.y + (screen.y - Screen::height * 0.5f) * k, 0.f};
  }
  static Vec2 WorldToScreenPoint(Vec3 world) {
    float k = ScreenUnitsPerWorldUnit();
    return {Screen::width * 0.5f + (world.x - position.x) * k, Screen::height * 0.5f + (world.y - position.y) * k};
  }
  static void Reset() {
    position = {0, 0};
    orthographicSize = kDefaultOrthographicSize;
  }
};

}  // namespace tv
