// Headless frames for the tests that draw screens and popups: a 540x960 software renderer for
// the fixture's lifetime, a frame drawn from the scene, a pixel read back, a plain screen to
// put popups on, and a PNG written when an environment variable names a folder (to look at).
// TOLVARY_SHOT_SIZE=WxH draws at another screen shape (e.g. 540x1170, a tall phone) to look at
// the pictures there; the tests' pixel checks are written for 540x960.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace shots {

struct Px {
  int r, g, b;
};

// The colour of output pixel (x, y) of the headless surface.
inline Px PixelAt(int x, int y) {
  SDL_Surface* s = tv::Renderer::Instance().HeadlessSurface();
  Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

// The headless screen's size: 540x960 unless TOLVARY_SHOT_SIZE says otherwise.
inline void ShotSize(int* w, int* h) {
  *w = 540;
  *h = 960;
  const char* s = std::getenv("TOLVARY_SHOT_SIZE");
  int sw = 0, sh = 0;
  if (s && std::sscanf(s, "%dx%d", &sw, &sh) == 2 && sw >= 64 && sh >= 64 && sw <= 4096 && sh <= 4096) {
    *w = sw;
    *h = sh;
  }
}

// A fixture `Base` with the headless renderer open around each test.
template <class Base>
class HeadlessFrames : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    int w = 0, h = 0;
    ShotSize(&w, &h);
    ASSERT_TRUE(tv::Renderer::Instance().Init(true, w, h)) << tv::Renderer::Instance().LastError();
  }
  void TearDown() override {
    Base::TearDown();
    tv::Renderer::Instance().Shutdown();
  }
  // The whole scene, drawn over `clear`.
  static void DrawFrame(tv::Color clear) {
    tv::Renderer::Instance().BeginFrame(clear);
    tv::RenderSystem::Draw();
    tv::Renderer::Instance().EndFrame();
  }
  // A full-screen canvas of one colour, for popups to open over.
  static void MakePlainScreen(tv::Color color) {
    tv::GameObject* canvas = tv::GameObject::Create("MainCanvas", nullptr, true);
    canvas->transform()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<tv::Canvas>();
    tv::GameObject* bg = tv::GameObject::Create("BG", canvas->transform(), true);
    bg->transform()->SetAnchors({0, 0}, {1, 1});
    bg->transform()->SetSizeDelta({0, 0});
    bg->AddComponent<tv::Image>()->color = color;
  }
  // Writes the last frame as <folder>/<prefix><name>.png when `envVar` names a folder.
  static void SaveShot(const char* envVar, const std::string& prefix, const std::string& name) {
    const char* dir = std::getenv(envVar);
    if (!dir || !*dir) return;
    EXPECT_TRUE(tv::Renderer::Instance().SaveScreenshot(std::string(dir) + "/" + prefix + name + ".png"));
  }
};

}  // namespace shots
