// One frame of a busy user-interface screen: 100 images and 30 labels (English and Persian,
// some with rich text and emoji) on the MainCanvas, a grid in a scroll view and a slider,
// stepped and drawn headless at 540x960. Labels that do not change come from the text cache.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "harness.h"

namespace {

// Fills the world with a fixed, repeatable screen, then times whole frames of it, logic step and
// drawing together. The case starts the renderer, empties the world, installs the event system and
// builds the screen once; the same objects then serve the first, cold frame and the warm ones
// after it. World and renderer are process-wide singletons, so the case clears and shuts them down
// at its end.
void BuildScreen() {
  using namespace tv;
  static const char* kSprites[] = {"button", "star", "heart", "lock", "check", "emoji:🐱", "emoji:🍎",
                                   "shape:circle", "shape:rounded:24|slice:24", "shape:star:5"};
  static const char* kTexts[] = {
      "Level 12", "مرحله ۱۲", "How many apples are there?", "چند سیب روی درخت است؟",
      "<b>Hint</b> <color=#e53935>3</color>", "Tap the cat 🐱 twice", "عدد ۳۴۵ را در Tolvary وارد کن",
      "Skip this level?"};
  GameObject* canvas = GameObject::Create("MainCanvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  GameObject* view = GameObject::Create("Scroll", canvas->transform(), true);
  view->transform()->SetSizeDelta({1000, 900});
  view->transform()->SetAnchoredPosition({0, -400});
  view->AddComponent<Image>()->color = Color(1, 1, 1, 0.5f);
  GameObject* content = GameObject::Create("Content", view->transform(), true);
  // Anchored along the view's top edge with a width delta of 0, so the content is as wide as the
  // view (1000) and hangs down from its top.
  content->transform()->SetAnchors({0, 1}, {1, 1});
  content->transform()->SetPivot({0.5f, 1});
  content->transform()->SetSizeDelta({0, 1200});
  auto* grid = content->AddComponent<GridLayout>();
  grid->cellSize = {180, 180};
  grid->spacing = {20, 20};
  grid->constraint = GridLayout::Constraint::FixedColumnCount;
  // Five columns take 5 * 180 + 4 * 20 = 980, which fits the view's width of 1000. The 40 images
  // make 8 rows, 8 * 180 + 7 * 20 = 1580 high, more than the 900 in view.
  grid->constraintCount = 5;
  grid->fitHeight = true;
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content->transform();
  scroll->horizontal = false;
  for (int i = 0; i < 100; ++i) {
    bool inGrid = i < 40;
    GameObject* g = GameObject::Create("Img" + std::to_string(i), inGrid ? content->transform() : canvas->transform(), true);
    g->transform()->SetSizeDelta({96, 96});
    // Only images outside the grid are placed by hand, as the layout positions its own children.
    // Image 40 lands at (-486, 860) and image 99 at (486, 260).
    if (!inGrid) g->transform()->SetAnchoredPosition({-486.f + (i % 10) * 108.f, 860.f - (i / 10 - 4) * 120.f});
    Image* img = g->AddComponent<Image>();
    img->sprite = kSprites[i % 10];
    if (img->sprite.find("|slice") != std::string::npos) img->type = Image::Type::Sliced;
    // Comes after the slice test and wins over it: image 78 has the sliced sprite but ends up
    // Filled.
    if (i % 13 == 0) {
      img->type = Image::Type::Filled;
      img->fillAmount = 0.6f;
    }
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* g = GameObject::Create("Label" + std::to_string(i), canvas->transform(), true);
    g->transform()->SetSizeDelta({340, 70});
    // Three columns, with rows 30 apart for labels 70 high, so neighbouring rows overlap. Label 29
    // lands at (350, -134).
    g->transform()->SetAnchoredPosition({-350.f + (i % 3) * 350.f, 120.f - (i / 3) * 30.f + (i % 3) * 8.f});
    Text* t = g->AddComponent<Text>();
    t->text = kTexts[i % 8];
    // Eight texts is an even count, so a given text keeps one size: the 30 labels hold only eight
    // different text and size pairs.
    t->fontSize = i % 2 ? 40 : 44;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color(0.15f, 0.2f, 0.25f, 1);
  }
}

void Frame() {
  tv::World::Get().Step();
  tv::Renderer& r = tv::Renderer::Instance();
  r.BeginFrame(tv::Color(0.99f, 0.95f, 0.88f));
  tv::RenderSystem::Draw();
  r.EndFrame();
}

}  // namespace

BENCHMARK_CASE("ui: 100 images + 30 labels, step + draw, 540x960 headless") {
  const char* name = "ui: 100 images + 30 labels, step + draw, 540x960 headless";
  tv::Log::SetConsole(false);
  if (!tv::Renderer::Instance().Init(true, 540, 960)) {
    ctx.ReportValue(name, 0, "ms", 0, true, "renderer init failed");
    return;
  }
  tv::World::Get().Clear();
  tv::EventSystem::Install();
  BuildScreen();
  // Must be the first Frame call after the build, or the one-off work would be missing from this
  // sample.
  auto cold = ctx.Sample(1, Frame);  // rasterises sprites, lays out and renders every label
  auto samples = ctx.Sample(ctx.Iterations(500), Frame);
  ctx.Report(name, samples, 8000, "after warm-up");
  ctx.Report("ui: first frame (sprites and labels built)", cold, 0, "");
  tv::World::Get().Clear();
  tv::Renderer::Instance().Shutdown();
}
