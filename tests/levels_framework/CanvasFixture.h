// A "MainCanvas" root (1080x1920 canvas units at 1/192 world unit each) and helpers that
// press and move fingers through the input injector, one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

class CanvasFixture : public ::testing::Test {
 protected:
  static constexpr float kUnit = 1.f / 192.f;  // world units per canvas unit
  tv::GameObject* canvas = nullptr;

  void SetUp() override {
    tv::Log::SetConsole(false);
    tv::World::Get().Clear();
    tv::Camera::Reset();
    tv::EventSystem::Install();
    tv::EventSystem::dragThreshold = 10.f;
    canvas = tv::GameObject::Create("MainCanvas", nullptr, true);
    canvas->transform()->SetSizeDelta({1080, 1920});
    canvas->transform()->SetLocalScale({kUnit, kUnit, 1});
  }
  void TearDown() override {
    tv::World::Get().Clear();
    tv::Camera::Reset();
  }

  // A rect of `size` canvas units at `pos` (canvas units from the centre) with an Image.
  tv::GameObject* MakeBox(const std::string& name, tv::Vec2 pos, tv::Vec2 size = {200, 200},
                          tv::GameObject* parent = nullptr) {
    tv::GameObject* g = tv::GameObject::Create(name, (parent ? parent : canvas)->transform(), true);
    g->transform()->SetSizeDelta(size);
    g->transform()->SetAnchoredPosition(pos);
    g->AddComponent<tv::Image>();
    return g;
  }


 public:
  static tv::Vec2 At(tv::Vec2 canvasPos) { return tv::Screen::center() + canvasPos; }
  static tv::Vec2 World(tv::Vec3 w) { return {w.x / kUnit, w.y / kUnit}; }  // back to canvas units
  static void Step(int n = 1) { tv::World::Get().Advance(n); }
  static void Down(int finger, tv::Vec2 canvasPos) {
    tv::InputInjector::PointerDown(finger, At(canvasPos));
    Step();
  }
  static void Move(int finger, tv::Vec2 canvasPos) {
    tv::InputInjector::PointerMove(finger, At(canvasPos));
    Step();
  }
  static void Up(int finger) {
    tv::InputInjector::PointerUp(finger);
    Step();
  }
  // Down at `from`, `steps` moves in a straight line to `to`, up.
  static void Drag(int finger, tv::Vec2 from, tv::Vec2 to, int steps = 4) {
    Down(finger, from);
    for (int i = 1; i <= steps; ++i) Move(finger, tv::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    Up(finger);
  }
};

#define EXPECT_CANVAS_NEAR(actualWorld, ex, ey)                 \
  do {                                                          \
    tv::Vec2 got_ = CanvasFixture::World(actualWorld);          \
    EXPECT_NEAR(got_.x, (ex), 0.05f) << "x";                    \
    EXPECT_NEAR(got_.y, (ey), 0.05f) << "y";                    \
  } while (0)
