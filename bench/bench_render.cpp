// Drawing cost of a busy screen: one headless frame at 540x960 with 100 sprite images
// (SVG art, emoji and shapes) on the MainCanvas, after the sprites are rasterised.
// The headless software renderer is the reference: a window renders on the GPU.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "harness.h"

namespace {

// Builds 100 images in a 10x10 grid, every `rotateEvery`-th one turned; returns the canvas.
tv::GameObject* BuildScreen(int rotateEvery) {
  using namespace tv;
  static const char* kSprites[] = {"button",          "panel|slice:40", "star",         "heart",
                                   "arrow",           "hand",           "lock",         "check",
                                   "cross",           "emoji:🐱",       "emoji:🍎",     "shape:circle",
                                   "shape:star:5",    "shape:ring:0.2", "shape:rounded:24|slice:24"};
  GameObject* canvas = GameObject::Create("MainCanvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 100; ++i) {
    GameObject* g = GameObject::Create("Img" + std::to_string(i), canvas->transform(), true);
    g->transform()->SetSizeDelta({96, 96});
    g->transform()->SetAnchoredPosition({-486.f + (i % 10) * 108.f, 810.f - (i / 10) * 180.f});
    if (i % rotateEvery == 0) g->transform()->SetLocalEulerAngles({0, 0, 10.f + (i % 7) * 10.f});
    Image* img = g->AddComponent<Image>();
    img->sprite = kSprites[i % 15];
    std::string name = img->sprite;
    if (name.find("|slice") != std::string::npos) img->type = Image::Type::Sliced;
    if (i % 13 == 0) {
      img->type = Image::Type::Filled;
      img->fillAmount = 0.6f;
    }
    img->color = Color(1, 1, 1, i % 4 == 0 ? 0.8f : 1.f);
  }
  return canvas;
}

void Frame() {
  tv::Renderer& r = tv::Renderer::Instance();
  r.BeginFrame(tv::Color(0.99f, 0.95f, 0.88f));
  tv::RenderSystem::Draw();
  r.EndFrame();
}

}  // namespace

BENCHMARK_CASE("render: 100 sprite images, 540x960 headless") {
  tv::Log::SetConsole(false);
  if (!tv::Renderer::Instance().Init(true, 540, 960)) {
    ctx.ReportValue("render: 100 sprite images, 540x960 headless", 0, "ms", 0, true, "renderer init failed");
    return;
  }
  BuildScreen(10);
  auto cold = ctx.Sample(1, Frame);  // rasterises every sprite
  auto samples = ctx.Sample(ctx.Iterations(500), Frame);
  ctx.Report("render: 100 sprite images, 540x960 headless", samples, 8000, "1 in 10 rotated, warm");
  ctx.Report("render: first frame (rasterising)", cold, 0, "");
  tv::World::Get().Clear();
  // Turned quads cannot use the software renderer's rectangle blit: the worst case.
  BuildScreen(1);
  Frame();
  ctx.Report("render: 100 rotated sprite images", ctx.Sample(ctx.Iterations(200), Frame), 0, "all rotated, warm");
  tv::World::Get().Clear();
  tv::Renderer::Instance().Shutdown();
}
