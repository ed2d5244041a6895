// The size tests of the pinch-to-size levels, at and just past their bounds: each bound
// counts when reached exactly, the ring's fitting sizes are the gap's (0.6 to 0.67, whatever
// the template gave), once fitting the ring stays fitting, and the tree needs both scales.
#include <gtest/gtest.h>

#include <functional>

#include "../levels_framework/CanvasFixture.h"
#include "levels/catalogue/pinchsize/Level_EscapeMouse.h"
#include "levels/catalogue/pinchsize/Level_FindCircle_2.h"
#include "levels/catalogue/pinchsize/Level_FindSpacecraft.h"
#include "levels/catalogue/pinchsize/Level_FindTruck.h"
#include "levels/catalogue/pinchsize/Level_GoatsCrossRiver_1.h"

namespace {

class SizeBounds : public CanvasFixture {
 protected:
  // A level of type L with one scaled object (wired by `wire`), run to its first frame, then
  // the object set to `scale` and one more frame.
  template <class L>
  L* Run(tv::Vec3 scale, const std::function<void(L*, tv::GameObject*)>& wire) {
    auto* level = tv::GameObject::Create("Level", canvas->transform(), true)->AddComponent<L>();
    tv::GameObject* obj = MakeBox("Scaled", {0, 0});
    wire(level, obj);
    Step();
    obj->transform()->SetLocalScale(scale);
    Step();
    return level;
  }
  void Done(BaseLevel* level) {
    tv::Destroy(level->gameObject());
    Step();
  }
};

TEST_F(SizeBounds, RingFitsOnlyTheGapsSizes) {
  struct Case { float x; bool fits; };
  for (Case c : {Case{0.72f, false}, Case{0.68f, false}, Case{0.67f, true}, Case{0.65f, true}, Case{0.6f, true},
                 Case{0.59f, false}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.x);
    auto* level = Run<Level_FindCircle_2>({c.x, c.x, 1}, [](Level_FindCircle_2* l, tv::GameObject* o) {
      l->objScale = o->transform();
      l->maxCanoScale = 0.75f;
      l->minCanoScale = 0.65f;
    });
    EXPECT_FLOAT_EQ(level->maxCanoScale, 0.67f);
    EXPECT_FLOAT_EQ(level->minCanoScale, 0.6f);
    EXPECT_EQ(level->isDone(), c.fits);
    level->objScale->SetLocalScale({0.9f, 0.9f, 1});  // spread big again after fitting
    Step();
    EXPECT_EQ(level->isDone(), c.fits);
    Done(level);
  }
}

TEST_F(SizeBounds, EachBoundCountsWhenReachedExactly) {
  struct Case { const char* what; float at, past; bool grow; };
  for (Case c : {Case{"flame", 1.f, 0.999f, true}, Case{"truck", 0.15f, 0.151f, false}, Case{"mouse", 1.f, 1.01f, false}}) {
    for (bool reached : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (reached ? " at the bound" : " short of it"));
      const float x = reached ? c.at : c.past;
      const tv::Vec3 s{x, x, 1};
      bool hit = false;
      if (std::string(c.what) == "flame") {
        auto* l = Run<Level_FindSpacecraft>(s, [](Level_FindSpacecraft* l, tv::GameObject* o) { l->FireScale = o->transform(); });
        hit = l->IsSolved();
        Done(l);
      } else if (std::string(c.what) == "truck") {
        auto* l = Run<Level_FindTruck>(s, [](Level_FindTruck* l, tv::GameObject* o) { l->TruckScale = o->transform(); });
        hit = l->IsSolved();
        Done(l);
      } else {
        auto* l = Run<Level_EscapeMouse>(s, [](Level_EscapeMouse* l, tv::GameObject* o) { l->mouseScale = o->transform(); });
        hit = l->isDone();
        EXPECT_FALSE(l->IsSolved());  // small is not out yet
        Done(l);
      }
      EXPECT_EQ(hit, reached);
    }
  }
}

TEST_F(SizeBounds, TreeNeedsBothScales) {
  struct Case { tv::Vec3 scale; bool bridge; };
  for (Case c : {Case{{0.95f, 0.85f, 1}, false}, Case{{0.85f, 0.95f, 1}, false}, Case{{0.9f, 0.9f, 1}, true}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << " x " << c.scale.y);
    tv::GameObject* panel = nullptr;
    auto* level = Run<Level_GoatsCrossRiver_1>(c.scale, [&](Level_GoatsCrossRiver_1* l, tv::GameObject* o) {
      l->treeScale = o->transform();
      panel = MakeBox("Waiting", {0, 0});
      panel->SetActive(false);
      l->panelWaiting = panel;
    });
    EXPECT_EQ(panel->activeSelf(), c.bridge);
    Done(level);
  }
}

}  // namespace
