// Template instantiation: copying a parsed 200-object tree.
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include <cstdio>

#include "harness.h"

using namespace tv;

// Builds one tree from JSON, then times copies of it: each sample instantiates, activates,
// destroys and flushes, so the figure covers a copy's whole life but not the build. If the build
// fails, its errors go to stderr and no row is reported.
BENCHMARK_CASE("template: instantiate 200 objects") {
  Json root = {{"name", "Root"}, {"rect", true}, {"size", {1080, 1920}}, {"children", Json::array()}};
  // The root and these 199 children make up the 200 objects.
  for (int i = 0; i < 199; ++i) {
    root["children"].push_back({{"name", "Item" + std::to_string(i)},
                                {"pos", {i * 3, i * 2}},
                                {"size", {120, 80}},
                                {"components", {{{"type", "CanvasGroup"}, {"alpha", 0.5}}}}});
  }
  std::vector<std::string> errors;
  GameObject* proto = Templates::Build(root, "bench", nullptr, &errors);
  if (!proto) {
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return;
  }
  proto->SetActive(false);
  auto samples = ctx.Sample(ctx.Iterations(500), [&] {
    GameObject* g = Instantiate(proto);
    g->SetActive(true);
    Destroy(g);
    // Flushed inside the sample, so destroyed copies do not pile up from one iteration to the
    // next.
    World::Get().FlushDestroyed();
  });
  ctx.Report("template: instantiate 200 objects (+destroy)", samples, 1000, "target: median < 1 ms");
  World::Get().Clear();
}
