// The game's screen and camera, as the game code sees them.
//
//  - screen: the logical portrait phone screen, Screen::width x Screen::height
//    units, origin bottom-left, y up. Pointer positions are in it. The game is
//    designed on 1080x1920; a taller phone gets a taller screen (1080 wide), a wider
//    one (a tablet) a wider screen (1920 tall), so the window fills without bars.
//    The renderer sets the size from the window.
//  - world: the orthographic camera looks at Camera::position with
//    Camera::orthographicSize = half the visible height in world units (5 on the
//    designed screen, so 10 units tall and 5.625 wide; the camera fit raises it on
//    taller screens); the screen centre shows Camera::position.
//  - canvas: the "MainCanvas" covers the screen with Screen::width x Screen::height
//    canvas units, so one screen unit is one canvas unit, and 192 of them make a
//    world unit.
//
// The window (its shape, HiDPI, pixels) is the renderer's business; it turns
// window positions into screen positions before they reach the input layer.
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace tv {

struct Screen {
  static constexpr int kDesignWidth = 1080;
  static constexpr int kDesignHeight = 1920;
  static inline int width = kDesignWidth;
  static inline int height = kDesignHeight;
  static Vec2 size() { return {static_cast<float>(width), static_cast<float>(height)}; }
  static Vec2 center() { return {width * 0.5f, height * 0.5f}; }
  // The screen for an output of w x h pixels: the designed 1080x1920 fitted inside and
  // grown along the longer side to the output's shape.
  static Vec2 FitToOutput(int w, int h) {
    if (w <= 0 || h <= 0) return {static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)};
    float s = std::min(w / static_cast<float>(kDesignWidth), h / static_cast<float>(kDesignHeight));
    return {w / s, h / s};
  }
  static void Reset() {
    width = kDesignWidth;
    height = kDesignHeight;
  }
  // Canvas units per world unit at the default camera size.
  static constexpr float canvasUnitsPerWorldUnit = 192.f;
};

struct Camera {
  static constexpr float kDefaultOrthographicSize = 5.f;
  static float aspect() { return static_cast<float>(Screen::width) / Screen::height; }  // 0.5625 as designed

  // The world point at the screen centre, and half the visible height in world units.
  static inline Vec2 position{0, 0};
  static inline float orthographicSize = kDefaultOrthographicSize;

  // Screen units per world unit (192 at size 5).
  static float ScreenUnitsPerWorldUnit() { return Screen::height / (2.f * orthographicSize); }
  static float WorldHeight() { return 2.f * orthographicSize; }
  static float WorldWidth() { return 2.f * orthographicSize * aspect(); }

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
