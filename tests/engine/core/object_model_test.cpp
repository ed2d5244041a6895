/*
 * Exercises the object model through the one shared World: object lifetime, component callbacks,
 * lookup, transforms, copying and the clock. Most tests build a small tree, change it and then
 * call Step, because destruction, Start and updates happen inside a frame, whereas Awake, OnEnable
 * and OnDisable come straight from the call that causes them. A probe component writes its
 * callbacks to a global log, which the tests read back to check their order. The world is cleared
 * after each test, but static values such as the time scale are not covered by that, so tests that
 * change them restore them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

using namespace tv;

namespace {

std::vector<std::string> g_log;
// Read while a Probe is being constructed. Awake runs inside AddComponent, so a label set on the
// returned pointer would come too late for the first two log entries.
std::string g_nextLabel;

// Logs its lifecycle calls but only counts Update, so that g_log.back() stays the last lifecycle
// event however many frames have run.
class Probe : public Component {
 public:
  std::string label = g_nextLabel;
  Ref<GameObject> other;
  void Awake() override { g_log.push_back(label + ".Awake"); }
  void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
  void Start() override { g_log.push_back(label + ".Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
  int updates = 0;
};

class ObjectModel : public ::testing::Test {
 protected:
  // Cleared before the test and not after it, since clearing the world in TearDown can itself
  // destroy probes and add entries.
  void SetUp() override { g_log.clear(); }
  void TearDown() override { World::Get().Clear(); }
};

}  // namespace

TOLVARY_COMPONENT(Probe, void, .Field("label", &Probe::label).Field("other", &Probe::other));

TEST_F(ObjectModel, HandleReadsNullOnlyAfterTheFrameEnds) {
  GameObject* g = GameObject::Create("A");
  Ref<GameObject> ref(g);
  // A second handle, to the transform, shows that an object's parts go at the same moment as the
  // object.
  Ref<Transform> tref(g->transform());
  Destroy(g);
  EXPECT_TRUE(ref) << "destruction is deferred to the end of the frame";
  EXPECT_TRUE(g->IsDestroying());
  World::Get().Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tref);
  // A new object may reuse the slot; the old handle must still read null.
  GameObject* h = GameObject::Create("B");
  EXPECT_FALSE(ref);
  EXPECT_EQ(Ref<GameObject>(h).get(), h);
}

TEST_F(ObjectModel, DestroyingAParentTakesChildrenAndTheirComponents) {
  GameObject* p = GameObject::Create("P");
  GameObject* c = GameObject::Create("C", p->transform());
  auto* probe = c->AddComponent<Probe>();
  // Awake and OnEnable are already logged under the earlier label; entries from here on read "c".
  probe->label = "c";
  Ref<Probe> pr(probe);
  // Lets the probe start before its parent is destroyed, so the whole lifecycle has run by the
  // time OnDestroy is checked.
  World::Get().Step();
  Destroy(p);
  World::Get().Step();
  EXPECT_FALSE(pr);
  EXPECT_EQ(g_log.back(), "c.OnDestroy");
  EXPECT_TRUE(World::Get().roots().empty());
}

TEST_F(ObjectModel, LifecycleOrderAndActivation) {
  GameObject* g = GameObject::Create("G");
  g_nextLabel = "p";
  auto* p = g->AddComponent<Probe>();
  // Both calls have happened although no frame has run yet.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  World::Get().Step();
  EXPECT_EQ(g_log.back(), "p.Start");
  // Start and the first Update fall in the same frame, so one Step gives one update.
  EXPECT_EQ(p->updates, 1);
  g->SetActive(false);
  World::Get().Step();
  EXPECT_EQ(p->updates, 1) << "inactive objects do not update";
  EXPECT_EQ(g_log.back(), "p.OnDisable");
  g->SetActive(true);
  // Checked without a Step in between: SetActive calls OnEnable at once.
  EXPECT_EQ(g_log.back(), "p.OnEnable");
  // A component on an inactive child wakes only when the child becomes active.
  GameObject* child = GameObject::Create("child", g->transform());
  child->SetActive(false);
  g_nextLabel = "q";
  child->AddComponent<Probe>();
  EXPECT_NE(g_log.back(), "q.Awake");
  child->SetActive(true);
  // OnEnable follows Awake directly, so the last entry is "q.OnEnable" and Awake sits one before
  // it.
  EXPECT_EQ(g_log[g_log.size() - 2], "q.Awake");
}

TEST_F(ObjectModel, FindRespectsActiveUnlessAsked) {
  GameObject* a = GameObject::Create("Key");
  a->tag = "Player";
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("Key"), nullptr);
  // The second argument includes inactive objects; without it, both the name and the tag lookup
  // skip them.
  EXPECT_EQ(GameObject::Find("Key", true), a);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  a->SetActive(true);
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  a->AddComponent<Probe>();
  EXPECT_NE(GameObject::FindObjectOfType<Probe>(), nullptr);
}

TEST_F(ObjectModel, ReparentKeepsWorldPositionWhenAsked) {
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetPosition({2, 1, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  GameObject* g = GameObject::Create("G");
  g->transform()->SetPosition({3, 3, 0});
  // With true, the local position is worked out anew. The offset from the parent is (1, 2); turned
  // back by 90 degrees it is (2, -1), and divided by the scale of 2 it is (1, -0.5).
  g->transform()->SetParent(parent->transform(), true);
  Vec3 p = g->transform()->position();
  EXPECT_NEAR(p.x, 3, 1e-4);
  EXPECT_NEAR(p.y, 3, 1e-4);
  GameObject* h = GameObject::Create("H");
  h->transform()->SetPosition({1, 0, 0});
  h->transform()->SetParent(parent->transform(), false);
  // Local (1,0) under a parent at (2,1), rotated 90 degrees and scaled 2: (2, 3).
  p = h->transform()->position();
  EXPECT_NEAR(p.x, 2, 1e-4);
  EXPECT_NEAR(p.y, 3, 1e-4);
}

TEST_F(ObjectModel, SiblingOrderAndMoveToLast) {
  GameObject* p = GameObject::Create("P");
  GameObject* a = GameObject::Create("a", p->transform());
  GameObject* b = GameObject::Create("b", p->transform());
  GameObject* c = GameObject::Create("c", p->transform());
  // The order goes from a, b, c to b, c, a, and moving c to index 0 below makes it c, b, a.
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(p->transform()->GetChild(0), b->transform());
  EXPECT_EQ(p->transform()->GetChild(2), a->transform());
  c->transform()->SetSiblingIndex(0);
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(p->transform()->Find("b"), b->transform());
}

TEST_F(ObjectModel, RectTransformAnchorsFollowTheParent) {
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->transform()->SetSizeDelta({1080, 1920});
  GameObject* bar = GameObject::Create("Bar", canvas->transform(), true);
  bar->transform()->SetAnchors({0, 1}, {1, 1});  // stretch along the top
  bar->transform()->SetPivot({0.5f, 1});
  bar->transform()->SetSizeDelta({0, 200});
  // The anchors span the full width, so the width is the parent's 1080 plus a size delta of 0.
  EXPECT_FLOAT_EQ(bar->transform()->size().x, 1080);
  // Local positions count from the middle of the canvas, and the pivot is on the bar's top edge:
  // half of 1920 is 960.
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, 960);
  canvas->transform()->SetSizeDelta({1000, 2000});
  EXPECT_FLOAT_EQ(bar->transform()->size().x, 1000);
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, 1000);
  // Setting the local position keeps the anchored position consistent.
  bar->transform()->SetLocalPosition({10, 900, 0});
  // The top anchor is at 1000, so a local y of 900 is 100 below it.
  EXPECT_FLOAT_EQ(bar->transform()->anchoredPosition().y, -100);
}

TEST_F(ObjectModel, InstantiateRemapsInternalReferences) {
  GameObject* root = GameObject::Create("Root");
  GameObject* inner = GameObject::Create("Inner", root->transform());
  GameObject* outside = GameObject::Create("Outside");
  auto* p = root->AddComponent<Probe>();
  p->label = "orig";
  // One reference points inside the copied tree and the other, on Inner, points outside it, so
  // both cases are covered by a single copy.
  p->other = inner;
  auto* q = inner->AddComponent<Probe>();
  q->other = outside;
  GameObject* copy = Instantiate(root);
  auto* cp = copy->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->label, "orig");
  EXPECT_EQ(cp->other.get(), copy->transform()->Find("Inner")->gameObject()) << "inside refs follow the copy";
  EXPECT_EQ(copy->transform()->Find("Inner")->gameObject()->GetComponent<Probe>()->other.get(), outside)
      << "outside refs stay";
}

TEST_F(ObjectModel, FixedStepRunsAtFiftyHertzOfGameTime) {
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  GameObject* g = GameObject::Create("G");
  auto* c = g->AddComponent<Counter>();
  // Uses up the first frame, so the count below starts from zero on a component that has already
  // started.
  World::Get().Step();  // Start
  c->fixed = 0;
  World::Get().AdvanceSeconds(1.0f);
  // One second in steps of 0.02 makes 50; one more or less is allowed, depending on where the
  // frames fall.
  EXPECT_NEAR(c->fixed, 50, 1);
  // Game time stands still at scale 0, so no fixed step comes due however many frames pass.
  Time::timeScale = 0;
  c->fixed = 0;
  World::Get().AdvanceSeconds(1.0f);
  EXPECT_EQ(c->fixed, 0);
  // Static, and not reset by TearDown: left at 0, it would freeze game time for the tests that
  // follow.
  Time::timeScale = 1;
}

// A long session: half a second of frames still measures half a second on the game clock
// (summed in float, 30 steps after an hour of play came out a frame short or long, and a
// play script's "wait 0.5" then ran 31 frames).
TEST_F(ObjectModel, GameTimeKeepsFramePrecisionInALongSession) {
  // The starts are zero, an hour and a day. Near 86400 neighbouring floats lie about 0.008 apart,
  // almost half a frame, far coarser than the tolerance of 1e-6.
  for (double start : {0.0, 3600.0, 86400.0}) {
    Time::time = Time::unscaledTime = start;
    for (int i = 0; i < 30; ++i) World::Get().Step(Time::kFrameStep);
    EXPECT_NEAR(Time::time - start, 0.5, 1e-6) << "after " << start << " s";
    EXPECT_NEAR(Time::unscaledTime - start, 0.5, 1e-6) << "after " << start << " s";
  }
  // Puts the shared clock back, or the next test would begin a day into the game.
  Time::Reset();
}
