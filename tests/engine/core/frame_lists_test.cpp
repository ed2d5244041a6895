// What a frame visits: only woken components, each phase only the components whose type has
// that call, in creation order; cached template prototypes never; and the active-in-hierarchy
// flag every visit reads, kept as objects and their parents are (de)activated or moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "tests/core/ContentDir.h"

using namespace tv;

namespace {

std::vector<std::string> g_calls;

// Updates and logs every call.
class Ticker : public Component {
 public:
  std::string label;
  Ref<GameObject> wakeOnStart;  // activated from this Start
  void Start() override {
    g_calls.push_back(label + ".Start");
    if (GameObject* g = wakeOnStart.get()) g->SetActive(true);
  }
  void Update() override { g_calls.push_back(label + ".Update"); }
  void LateUpdate() override { g_calls.push_back(label + ".Late"); }
};

// Has no per-frame call at all.
class Still : public Component {
 public:
  int value = 0;
};

// Only a physics-step call, through a base that has none.
class StepOnly : public Still {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

class FrameLists : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void TearDown() override {
    Templates::SetCacheBudget(Templates::kDefaultCacheBudget);
    Templates::Keep({});
  }
  void Write(const std::string& path, const std::string& json) { content_.Write(path, json); }
  // A level-sized template: `n` objects, each with a Ticker and a Still.
  void WriteLevel(const std::string& path, int n) {
    std::string children;
    for (int i = 0; i < n; ++i)
      children += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) +
                  R"(", "components": [{"type": "Ticker", "label": "t"}, {"type": "Still"}]})";
    Write(path, R"({"name": "Root", "children": [)" + children + "]}");
  }
  static Ticker* AddTicker(GameObject* g, const std::string& label) {
    auto* t = g->AddComponent<Ticker>();
    t->label = label;
    return t;
  }

  ContentDir content_;
};

}  // namespace

TOLVARY_COMPONENT(Ticker, void, .Field("label", &Ticker::label));
TOLVARY_COMPONENT(Still, void, .Field("value", &Still::value));
TOLVARY_COMPONENT(StepOnly, Still);

TEST_F(FrameLists, EachPhaseHoldsOnlyTheTypesThatHaveIt) {
  static_assert(PhasesOf<Still>() == 0);
  static_assert(PhasesOf<StepOnly>() == kPhaseFixedUpdate);
  static_assert(PhasesOf<Ticker>() == (kPhaseStart | kPhaseUpdate | kPhaseLateUpdate));
  static_assert(PhasesOf<Transform>() == 0);
  World& w = World::Get();
  const World::FrameListSizes before = w.frameListSizes();
  GameObject* g = GameObject::Create("G");
  g->AddComponent<Still>();
  g->AddComponent("Still");  // by name: the registry knows its phases
  auto* step = g->AddComponent<StepOnly>();
  AddTicker(g, "t");
  w.Step();
  const World::FrameListSizes after = w.frameListSizes();
  EXPECT_EQ(after.awake - before.awake, 4u);
  EXPECT_EQ(after.fixedUpdate - before.fixedUpdate, 1u);
  EXPECT_EQ(after.update - before.update, 1u);
  EXPECT_EQ(after.lateUpdate - before.lateUpdate, 1u);
  EXPECT_EQ(after.starting, before.starting) << "everything started";
  w.AdvanceSeconds(0.2f);
  EXPECT_GT(step->steps, 5);
}

TEST_F(FrameLists, AVisitedAndCachedTemplateAddsNothing) {
  WriteLevel("Levels/L1", 40);
  WriteLevel("Levels/L2", 40);
  World& w = World::Get();
  GameObject* level = Templates::Instantiate("Levels/L1");
  w.Step();
  const World::FrameListSizes atRest = w.frameListSizes();
  // Visit the other level (its prototype stays cached) and come back.
  Destroy(level);
  level = Templates::Instantiate("Levels/L2");
  w.Advance(3);
  Destroy(level);
  level = Templates::Instantiate("Levels/L1");
  w.Advance(3);
  ASSERT_TRUE(Templates::IsCached("Levels/L1"));
  ASSERT_TRUE(Templates::IsCached("Levels/L2"));
  const World::FrameListSizes back = w.frameListSizes();
  EXPECT_EQ(back.total(), atRest.total());
  EXPECT_EQ(back.update, atRest.update);
  // A prototype loaded without being placed adds nothing either.
  WriteLevel("Levels/L3", 40);
  ASSERT_TRUE(Templates::Prototype("Levels/L3"));
  EXPECT_EQ(w.frameListSizes().total(), atRest.total());
}

TEST_F(FrameLists, CallsKeepCreationOrder) {
  World& w = World::Get();
  // "early" is made first but sits under an inactive parent until "late"'s Start wakes it.
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  AddTicker(GameObject::Create("E", hidden->transform()), "early");
  GameObject* b = GameObject::Create("B");
  b->AddComponent<Still>();
  AddTicker(b, "late")->wakeOnStart = hidden;
  w.Step();
  // Its turn in this frame's Start round had passed: it starts on the next frame, and from
  // then on it runs before "late", as it was made first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Start", "late.Update", "late.Late"}));
  g_calls.clear();
  w.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Start", "early.Update", "late.Update", "early.Late",
                                               "late.Late"}));
}

TEST_F(FrameLists, ActiveInHierarchyFollowsParentsAndMoves) {
  GameObject* top = GameObject::Create("Top");
  GameObject* mid = GameObject::Create("Mid", top->transform());
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  GameObject* off = GameObject::Create("Off", mid->transform());
  GameObject* other = GameObject::Create("Other");
  off->SetActive(false);
  Ticker* t = AddTicker(leaf, "leaf");
  World::Get().Step();
  auto expect = [&](bool topA, bool midA, bool leafA, const char* when) {
    EXPECT_EQ(top->activeInHierarchy(), topA) << when;
    EXPECT_EQ(mid->activeInHierarchy(), midA) << when;
    EXPECT_EQ(leaf->activeInHierarchy(), leafA) << when;
    EXPECT_FALSE(off->activeInHierarchy()) << when << ": an object switched off itself stays off";
    EXPECT_EQ(t->isActiveAndEnabled(), leafA) << when;
  };
  expect(true, true, true, "at first");
  top->SetActive(false);
  expect(false, false, false, "top off");
  mid->SetActive(false);
  top->SetActive(true);
  expect(true, false, false, "top on, mid off");
  mid->SetActive(true);
  expect(true, true, true, "both on");
  other->SetActive(false);
  mid->transform()->SetParent(other->transform());
  expect(true, false, false, "moved under an inactive object");
  other->SetActive(true);
  expect(true, true, true, "its new parent on");
  other->SetActive(false);
  mid->transform()->SetParent(nullptr);
  expect(true, true, true, "moved to the top");
  // An object made under an inactive parent starts inactive in the hierarchy.
  EXPECT_FALSE(GameObject::Create("New", other->transform())->activeInHierarchy());
  // A component of an inactive object is not visited, and is again when it comes back.
  g_calls.clear();
  leaf->SetActive(false);
  World::Get().Step();
  EXPECT_TRUE(g_calls.empty());
  leaf->SetActive(true);
  World::Get().Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"leaf.Update", "leaf.Late"}));
}

TEST_F(FrameLists, TemplateCacheKeepsItsBudgetAndWhatItIsToldToKeep) {
  for (const char* name : {"Levels/A", "Levels/B", "Levels/C", "Levels/D"}) WriteLevel(name, 30);
  ASSERT_TRUE(Templates::Prototype("Levels/A"));
  const size_t one = Templates::CachedBytes();
  ASSERT_GT(one, 30 * (sizeof(GameObject) + sizeof(Ticker) + sizeof(Still))) << "the estimate counts its objects";
  // Room for two and a half: the third one in drops the least recently used.
  Templates::SetCacheBudget(one * 5 / 2);
  Templates::Keep({"Levels/A"});
  ASSERT_TRUE(Templates::Prototype("Levels/B"));
  ASSERT_TRUE(Templates::Prototype("Levels/C"));
  EXPECT_TRUE(Templates::IsCached("Levels/A")) << "kept though used least recently";
  EXPECT_FALSE(Templates::IsCached("Levels/B"));
  EXPECT_TRUE(Templates::IsCached("Levels/C"));
  // C used again, then D placed: C goes, as A is kept and D is the one being placed.
  ASSERT_TRUE(Templates::Prototype("Levels/C"));
  GameObject* d = Templates::Instantiate("Levels/D");
  ASSERT_TRUE(d) << "the one being placed is never the one dropped";
  EXPECT_FALSE(Templates::IsCached("Levels/C"));
  EXPECT_LE(Templates::CachedBytes(), Templates::CacheBudget());
  // Many visits later the cache is no bigger.
  for (int round = 0; round < 10; ++round)
    for (const char* name : {"Levels/B", "Levels/C", "Levels/D"}) {
      Destroy(d);
      d = Templates::Instantiate(name);
      World::Get().Step();
    }
  EXPECT_LE(Templates::CachedBytes(), Templates::CacheBudget());
  EXPECT_LE(Templates::CachedCount(), 2u);
  EXPECT_TRUE(Templates::IsCached("Levels/A"));
}
