/*
 * Runs 2D and 3D physics scenes through the real world loop and checks where bodies end up and
 * which callbacks arrive. A typical test builds objects with the fixture's helpers, attaches a
 * Probe that logs trigger and collision events, advances the world and then reads transforms and
 * the log. Scenes are set either in plain world units or on a scaled UI canvas, where 192 units
 * make one world unit. The world is global, so it is cleared around each test, and tests that loop
 * over cases also clear it after each round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace tv;

namespace {

// Records every physics callback its object receives.
class Probe : public Component {
 public:
  // Name and tag are copied as text, so the log stays readable after the other object has been
  // destroyed.
  struct Rec {
    std::string kind, name, tag;
  };
  std::vector<Rec> log;
  // Runs after the event has been logged, so a handler may destroy or move objects without losing
  // the record.
  std::function<void(Collider2D*)> onTriggerEnter;
  // Both are overwritten by each new collision enter; exits leave them alone.
  Vec2 lastNormal, lastRelativeVelocity;
  Collider2D* lastOwnCollider = nullptr;

  void OnTriggerEnter2D(Collider2D* o) override {
    log.push_back({"trigger+", o->name(), o->gameObject()->tag});
    if (onTriggerEnter) onTriggerEnter(o);
  }
  void OnTriggerExit2D(Collider2D* o) override { log.push_back({"trigger-", o->name(), o->gameObject()->tag}); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    log.push_back({"collision+", c.gameObject->name(), c.gameObject->tag});
    // Contacts may be empty, in which case the previous normal stays.
    if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    lastRelativeVelocity = c.relativeVelocity;
    // Despite its name, otherCollider is the collider on this side of the contact, which tells a
    // body with several colliders which of them was hit.
    lastOwnCollider = c.otherCollider;
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    log.push_back({"collision-", c.gameObject->name(), c.gameObject->tag});
  }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& r : log) n += r.kind == kind;
    return n;
  }
};

// Adds a force to its Rigidbody3D in every physics step.
class Pusher : public Component {
 public:
  Vec3 force;
  int steps = 0;
  // Needs a Rigidbody3D on the same object. The counter lets a test compute its expected values
  // from the steps that really ran.
  void FixedUpdate() override {
    GetComponent<Rigidbody3D>()->AddForce(force);
    ++steps;
  }
};

class Physics : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Clear(); }
  void TearDown() override { World::Get().Clear(); }

  static GameObject* Make(const std::string& name, Vec2 pos, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    // Sets the world position after the parent is attached, so pos means world coordinates for
    // children too.
    g->transform()->SetPosition({pos.x, pos.y, 0});
    return g;
  }
  static BoxCollider2D* Box(GameObject* g, Vec2 size, bool trigger = false) {
    auto* b = g->AddComponent<BoxCollider2D>();
    b->size = size;
    b->isTrigger = trigger;
    return b;
  }
  // The game's canvas: 1080 x 1920 canvas units, 192 canvas units per world unit.
  static GameObject* Canvas() {
    GameObject* c = GameObject::Create("Canvas", nullptr, true);
    c->transform()->SetSizeDelta({1080, 1920});
    c->transform()->SetLocalScale({1 / 192.f, 1 / 192.f, 1});
    return c;
  }
  // Leaves the collider's size unset: the box takes the 100 x 100 rect, which is about 0.52 world
  // units a side on the canvas.
  static GameObject* UiBox(const std::string& name, GameObject* canvas, Vec2 anchored, bool trigger) {
    GameObject* g = GameObject::Create(name, canvas->transform(), true);
    g->transform()->SetSizeDelta({100, 100});
    g->transform()->SetAnchoredPosition(anchored);
    g->AddComponent<BoxCollider2D>()->isTrigger = trigger;
    return g;
  }
};

}  // namespace

TEST_F(Physics, BallComesToRestOnGroundOfEachShape) {
  // Each case adds a different collider whose surface lies at y = 0.5 below the ball, so the same
  // checks fit all three.
  struct Case { const char* name; std::function<void(GameObject*)> add; };
  const Case cases[] = {
      {"box", [](GameObject* g) { Box(g, {6, 1}); }},
      {"polygon", [](GameObject* g) {
         // Concave: a notch right of where the ball lands.
         g->AddComponent<PolygonCollider2D>()->points = {{-3, -0.5f}, {3, -0.5f}, {3, 0.5f}, {1.5f, 0.5f},
                                                         {1.5f, 0}, {1.1f, 0}, {1.1f, 0.5f}, {-3, 0.5f}};
       }},
      {"edge", [](GameObject* g) { g->AddComponent<EdgeCollider2D>()->points = {{-3, 0.5f}, {3, 0.5f}}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* ground = Make("Ground", {0, 0});
    ground->tag = "Ground";
    c.add(ground);
    // The ball covers x from -0.1 to 0.9 and so lands beside the notch, which starts at 1.1.
    // Filling or misreading the concave outline must not disturb it.
    GameObject* ball = Make("Ball", {0.4f, 4});
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* probe = ball->AddComponent<Probe>();

    World::Get().AdvanceSeconds(3);
    EXPECT_NEAR(ball->transform()->position().x, 0.4f, 0.01f);
    EXPECT_GT(ball->transform()->position().y, 0.95f);  // ground top 0.5 + radius
    EXPECT_LT(ball->transform()->position().y, 1.06f);
    EXPECT_LT(rb->velocity().Length(), 0.05f);
    // Exactly one enter: settling on the surface must not break the contact and make it again.
    ASSERT_EQ(probe->Count("collision+"), 1);
    EXPECT_EQ(probe->log[0].name, "Ground");
    EXPECT_EQ(probe->log[0].tag, "Ground");
    EXPECT_GT(probe->lastNormal.y, 0.9f);           // pushes the ball up
    EXPECT_GT(probe->lastRelativeVelocity.y, 5.f);  // the ground came at the ball
    // Removes this ground before the next case builds its own at the same spot.
    World::Get().Clear();
  }
}

TEST_F(Physics, ChildColliderReportsToBodyObject) {
  Box(Make("Ground", {0, 0}), {6, 1});
  GameObject* body = Make("Body", {0, 3});
  body->AddComponent<Rigidbody2D>();
  GameObject* foot = Make("Foot", {0, 2.5f}, body->transform());
  auto* footBox = Box(foot, {0.5f, 0.5f});
  auto* bodyProbe = body->AddComponent<Probe>();
  auto* footProbe = foot->AddComponent<Probe>();
  // A collider without a body of its own belongs to the nearest body above it, here the parent's.
  EXPECT_EQ(footBox->attachedRigidbody(), body->GetComponent<Rigidbody2D>());

  World::Get().AdvanceSeconds(2);
  // Ground top 0.5 plus half the foot's height, 0.25, gives 0.75.
  EXPECT_NEAR(foot->transform()->position().y, 0.75f, 0.05f);  // resting on the ground, the child moved the body
  EXPECT_EQ(bodyProbe->Count("collision+"), 1);
  // The object that holds the collider and the object that holds the body are both told.
  EXPECT_EQ(footProbe->Count("collision+"), 1);
  EXPECT_EQ(bodyProbe->lastOwnCollider, footBox);
}

TEST_F(Physics, DraggedUiTriggerEntersAndExits) {
  // A trigger has to report against a solid collider and against another trigger, and neither
  // object has a rigid body.
  for (bool targetIsTrigger : {false, true}) {
    SCOPED_TRACE(targetIsTrigger);
    GameObject* canvas = Canvas();
    GameObject* drag = UiBox("Cloud", canvas, {-300, 0}, true);
    GameObject* target = UiBox("Lion", canvas, {300, 0}, targetIsTrigger);
    target->tag = "Finish";
    auto* dragProbe = drag->AddComponent<Probe>();
    auto* targetProbe = target->AddComponent<Probe>();
    EXPECT_NEAR(drag->GetComponent<Collider2D>()->bounds().size().x, 100 / 192.f, 1e-6f);  // the rect, in world units

    World::Get().Advance(5);
    EXPECT_TRUE(dragProbe->log.empty());

    // A drag moves the transform frame by frame; the pair enters once.
    for (int i = 1; i <= 10; ++i) {
      // Moves 60 canvas units a frame. The 100-unit boxes first overlap in the ninth frame, 60
      // apart, so the last frames also check that an ongoing overlap is not reported again.
      drag->transform()->SetPosition(Vec3::Lerp({-300 / 192.f, 0, 0}, target->transform()->position(), i / 10.f));
      World::Get().Step();
    }
    World::Get().Advance(3);
    ASSERT_EQ(dragProbe->log.size(), 1u);
    EXPECT_EQ(dragProbe->log[0].kind, "trigger+");
    EXPECT_EQ(dragProbe->log[0].name, "Lion");
    EXPECT_EQ(dragProbe->log[0].tag, "Finish");
    ASSERT_EQ(targetProbe->log.size(), 1u);
    EXPECT_EQ(targetProbe->log[0].name, "Cloud");
    EXPECT_TRUE(drag->GetComponent<Collider2D>()->IsTouching(target->GetComponent<Collider2D>()));

    // Growing the dragged object rebuilds its shape but it never left.
    drag->transform()->SetLocalScale({1.5f, 1.5f, 1});
    World::Get().Advance(3);
    // A rebuilt shape must keep its existing contacts; an exit followed by a new enter would make
    // three records.
    EXPECT_EQ(dragProbe->log.size(), 1u);

    // World x -2 is -384 canvas units, far from the target at 300 even with the box grown to 150.
    drag->transform()->SetPosition({-2, 0, 0});
    World::Get().Advance(3);
    ASSERT_EQ(dragProbe->log.size(), 2u);
    EXPECT_EQ(dragProbe->log[1].kind, "trigger-");
    EXPECT_EQ(dragProbe->log[1].name, "Lion");
    EXPECT_EQ(targetProbe->Count("trigger-"), 1);
    World::Get().Clear();
  }
}

TEST_F(Physics, ParentMoveAndScaleCarryTheCollider) {
  GameObject* canvas = Canvas();
  GameObject* target = UiBox("Target", canvas, {0, 0}, false);
  GameObject* holder = GameObject::Create("Holder", canvas->transform(), true);
  holder->transform()->SetAnchoredPosition({0, 400});
  GameObject* item = UiBox("Item", holder, {0, 0}, true);
  auto* probe = item->AddComponent<Probe>();
  (void)target;

  World::Get().Advance(3);
  EXPECT_TRUE(probe->log.empty());
  // Scaling the parent up makes the item reach down onto the target (item 100 -> 900 units tall).
  holder->transform()->SetLocalScale({9, 9, 1});
  // The item now spans 400 - 450 = -50 to 850 in canvas units and so reaches below the target's
  // top at 50.
  World::Get().Advance(3);
  EXPECT_EQ(probe->Count("trigger+"), 1);
  // Back at normal size the item covers 350 to 450, well above the target.
  holder->transform()->SetLocalScale({1, 1, 1});
  World::Get().Advance(3);
  EXPECT_EQ(probe->Count("trigger-"), 1);
  // Moving the parent (a tween would) carries it back over.
  holder->transform()->SetAnchoredPosition({20, 0});
  // The boxes are now 20 units apart sideways and overlap again. The item's own local values did
  // not change, so its collider must follow the parent.
  World::Get().Advance(3);
  EXPECT_EQ(probe->Count("trigger+"), 2);
}

TEST_F(Physics, HiddenOrDisabledObjectsDoNotTrigger) {
  enum Mode { kHideTarget, kHideParent, kDisableCollider };
  for (Mode mode : {kHideTarget, kHideParent, kDisableCollider}) {
    SCOPED_TRACE(mode);
    GameObject* canvas = Canvas();
    GameObject* group = GameObject::Create("Group", canvas->transform(), true);
    GameObject* target = UiBox("Target", group, {300, 0}, false);
    GameObject* drag = UiBox("Drag", canvas, {-300, 0}, true);
    auto* probe = drag->AddComponent<Probe>();
    // Exactly one of the lines acts for a given mode; the rest of the test is the same for all
    // three.
    auto hide = [&](bool h) {
      if (mode == kHideTarget) target->SetActive(!h);
      if (mode == kHideParent) group->SetActive(!h);
      if (mode == kDisableCollider) target->GetComponent<Collider2D>()->SetEnabled(!h);
    };
    hide(true);
    World::Get().Advance(2);
    drag->transform()->SetPosition(target->transform()->position());
    World::Get().Advance(5);
    EXPECT_TRUE(probe->log.empty());
    // Both boxes lie on this point, yet the query returns the dragged one: hidden or disabled
    // colliders are left out of queries as well.
    EXPECT_EQ(Physics2D::OverlapPoint(target->transform()->position().xy()), drag->GetComponent<Collider2D>());

    hide(false);  // shown while under the dragged object
    World::Get().Advance(2);
    // Nothing moved in these frames; becoming active inside an overlap is enough for an enter.
    EXPECT_EQ(probe->Count("trigger+"), 1);
    hide(true);  // hiding it counts as leaving, at once
    // No Step runs before this check, so the exit has to be sent from within the hiding call.
    EXPECT_EQ(probe->Count("trigger-"), 1);
    World::Get().Advance(3);
    // The following steps must not report the same exit a second time.
    EXPECT_EQ(probe->log.size(), 2u);
    World::Get().Clear();
  }
}

TEST_F(Physics, RaycastNamesTheHitAndHonoursMasks) {
  GameObject* a = Make("Near", {2, 0});
  Box(a, {1, 1});
  GameObject* b = Make("Far", {4, 0});
  Box(b, {1, 1});
  // The layer is set after the collider was added, so the query has to use the object's current
  // layer.
  b->layer = 8;
  GameObject* c = Make("Sensor", {6, 0});
  Box(c, {1, 1}, true);

  // A null name means that no hit is expected.
  struct Case { Vec2 origin, dir; float dist; int mask; bool triggers; const char* name; float distance; };
  // Each box is 1 wide, so its near face lies 0.5 before its centre: Near at 1.5, Far at 3.5,
  // Sensor at 5.5. Starting at 4.8, just past Far, the ray meets Sensor after 0.7.
  const Case cases[] = {
      {{0, 0}, {1, 0}, Physics2D::kInfinity, Physics2D::kDefaultRaycastLayers, true, "Near", 1.5f},
      {{0, 0}, {3, 0}, Physics2D::kInfinity, 1 << 8, true, "Far", 3.5f},  // direction need not be unit
      {{0, 0}, {1, 0}, 1.0f, Physics2D::kDefaultRaycastLayers, true, nullptr, 0},  // too short
      {{0, 0}, {1, 0}, 100, 1 << 0, true, "Near", 1.5f},
      {{4.8f, 0}, {1, 0}, 100, 1 << 0, true, "Sensor", 0.7f},
      {{4.8f, 0}, {1, 0}, 100, 1 << 0, false, nullptr, 0},  // triggers ignored
      {{2, 0}, {0, 1}, 5, Physics2D::kDefaultRaycastLayers, true, "Near", 0},  // starts inside
      {{2, 0}, {0, 0}, 0, Physics2D::kDefaultRaycastLayers, true, "Near", 0},  // zero-length swipe
      {{0, 2}, {1, 0}, 100, Physics2D::kDefaultRaycastLayers, true, nullptr, 0},  // misses above
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name ? k.name : "none");
    Physics2D::queriesHitTriggers = k.triggers;
    RaycastHit2D hit = Physics2D::Raycast(k.origin, k.dir, k.dist, k.mask);
    if (!k.name) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), k.name);
    EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
  }
  // The flag is global and the last case may leave it either way; the RaycastAll check below
  // counts the trigger as one of its three hits.
  Physics2D::queriesHitTriggers = true;

  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(all.size(), 3u);
  // Hits come sorted by distance along the ray, and the ray goes on through solid boxes.
  EXPECT_EQ(all[0].collider->name(), "Near");
  EXPECT_EQ(all[1].collider->name(), "Far");
  EXPECT_EQ(all[2].collider->name(), "Sensor");
  EXPECT_NEAR(all[0].point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(all[0].normal.x, -1.f, 1e-3f);

  // Circle overlaps with a mask: the ground check of a jumping level.
  EXPECT_EQ(Physics2D::OverlapCircle({4, 0.55f}, 0.1f, 1 << 8), b->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapCircle({4, 0.55f}, 0.1f, 1 << 0), nullptr);
  // The lower edge of the circle is at 0.6, above the box top at 0.5; at 0.55 it reached down to
  // 0.45.
  EXPECT_EQ(Physics2D::OverlapCircle({4, 0.7f}, 0.1f, 1 << 8), nullptr);
  // The circle covers x from 1.8 to 4.2, which touches Near and Far but not Sensor, whose left
  // face is at 5.5.
  EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 1.2f).size(), 2u);

  // A collider moved this frame is found where it now is.
  a->transform()->SetPosition({0, 5});
  // No step has run since the move, so the query must bring the collider up to date by itself.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), a->GetComponent<Collider2D>());
  EXPECT_TRUE(a->GetComponent<Collider2D>()->OverlapPoint({0.4f, 5.4f}));
}

TEST_F(Physics, IgnoredLayersNeitherCollideNorTrigger) {
  GameObject* ground = Make("Ground", {0, 0});
  Box(ground, {6, 1});
  ground->layer = 9;
  GameObject* sensor = Make("Sensor", {0, 2});
  Box(sensor, {6, 0.5f}, true);
  sensor->layer = 10;
  GameObject* ball = Make("Ball", {0, 3});
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
  ball->layer = 11;
  auto* probe = ball->AddComponent<Probe>();
  Physics2D::IgnoreLayerCollision(11, 9);
  Physics2D::IgnoreLayerCollision(10, 11);
  // Asked in the opposite order to the call above: the ignore rule holds for the pair, whichever
  // layer comes first.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 11));
  World::Get().AdvanceSeconds(1.5f);
  // Below both the sensor and the ground, so the ball crossed each of them on the way; the empty
  // log shows that neither reported it.
  EXPECT_LT(ball->transform()->position().y, -1.f);  // fell through
  EXPECT_TRUE(probe->log.empty());
}

TEST_F(Physics, SwitchingToKinematicStopsGravity) {
  // The type can be changed through a method or by writing the public field. A plain write
  // notifies nobody, so the body has to pick it up on its own.
  enum How { kSetter, kField };
  for (How how : {kSetter, kField}) {
    SCOPED_TRACE(how);
    GameObject* ball = Make("Ball", {0, 0});
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    World::Get().AdvanceSeconds(0.5f);
    Vec2 v = rb->velocity();
    EXPECT_LT(v.y, -4.f);
    if (how == kSetter) rb->SetIsKinematic(true);
    else rb->bodyType = RigidbodyType2D::Kinematic;
    float y0 = ball->transform()->position().y;
    int steps = 0;
    for (int i = 0; i < 30; ++i) {
      double before = Time::fixedTime;
      World::Get().Step();
      // A frame need not contain a physics step, so the expected path is counted in frames where
      // fixedTime moved on. This relies on no frame holding more than one step.
      steps += Time::fixedTime > before ? 1 : 0;
    }
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_NEAR(rb->velocity().y, v.y, 1e-4f);  // no gravity any more
    // Without gravity the body keeps its speed, so it travels v.y * fixedDeltaTime per step.
    EXPECT_NEAR(ball->transform()->position().y, y0 + v.y * steps * Time::fixedDeltaTime, 1e-3f);
    rb->SetVelocity({0, 0});
    World::Get().Advance(10);
    // The expected value is the one from before: with zero velocity the kinematic body has to stay
    // there.
    EXPECT_NEAR(ball->transform()->position().y, y0 + v.y * steps * Time::fixedDeltaTime, 1e-3f);
    rb->SetIsKinematic(false);
    World::Get().Advance(10);
    EXPECT_LT(rb->velocity().y, -1.f);  // falls again
    World::Get().Clear();
  }
}

TEST_F(Physics, BodySettingsAndConstraints) {
  GameObject* ball = Make("Ball", {0, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>();
  rb->gravityScale = 0;
  rb->mass = 2;
  rb->AddForce({4, 0}, ForceMode2D::Impulse);
  // Read before any step, so an impulse changes the velocity at once: 4 / 2 = 2.
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);  // impulse / mass
  rb->constraints = RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation;
  rb->gravityScale = 1;
  World::Get().AdvanceSeconds(0.5f);
  // Freezing X must also stop the speed of 2 the body already has; it would otherwise drift about
  // 1 unit in this half second.
  EXPECT_NEAR(ball->transform()->position().x, 0, 1e-5f);
  EXPECT_LT(ball->transform()->position().y, -0.5f);

  // A continuous force of 200 for one step (a jump) on a 1-mass body: dv = 200 * 0.02.
  GameObject* jumper = Make("Jumper", {10, 0});
  auto* jr = jumper->AddComponent<Rigidbody2D>();
  jumper->AddComponent<BoxCollider2D>();
  jr->gravityScale = 0;
  World::Get().Step();
  // 141.42 on each axis is a force of 200 at 45 degrees.
  jr->AddForce({141.42136f, 141.42136f});
  World::Get().AdvanceSeconds(0.1f);
  // Several steps pass in 0.1 s, but the force counts for just one of them, giving about 2.83; a
  // force that stayed would multiply that.
  EXPECT_NEAR(jr->velocity().x, 141.42136f * 0.02f, 1e-3f);

  // A kinematic body moved with MovePosition arrives in one step and keeps no velocity.
  GameObject* mover = Make("Mover", {-10, 0});
  auto* mr = mover->AddComponent<Rigidbody2D>();
  mr->SetBodyType(RigidbodyType2D::Kinematic);
  mr->MovePosition({-9, 1});
  World::Get().AdvanceSeconds(0.1f);
  EXPECT_NEAR(mover->transform()->position().x, -9, 1e-4f);
  EXPECT_NEAR(mover->transform()->position().y, 1, 1e-4f);
  EXPECT_NEAR(mr->velocity().Length(), 0, 1e-5f);

  // Not simulated: stays put.
  GameObject* still = Make("Still", {20, 0});
  auto* sr = still->AddComponent<Rigidbody2D>();
  sr->simulated = false;
  World::Get().AdvanceSeconds(0.5f);
  EXPECT_EQ(still->transform()->position().y, 0);
}

// Handlers run while a step's events are being delivered, so later events may concern objects that
// the first handler has already destroyed or hidden.
TEST_F(Physics, HandlersMayDestroyOrHideEitherSide) {
  enum Action { kDestroyOther, kHideOther, kDestroySelf, kHideSelf, kDestroyBoth };
  for (Action act : {kDestroyOther, kHideOther, kDestroySelf, kHideSelf, kDestroyBoth}) {
    SCOPED_TRACE(act);
    GameObject* canvas = Canvas();
    GameObject* hunter = UiBox("Hunter", canvas, {0, 0}, true);
    auto* hp = hunter->AddComponent<Probe>();
    std::vector<Probe*> preys;
    for (int i = 0; i < 3; ++i) {
      // The preys are in turn trigger, solid and trigger, so both kinds of pair go through each
      // action.
      GameObject* prey = UiBox("Prey", canvas, {500, 0}, i % 2 == 0);
      auto* body = prey->AddComponent<Rigidbody2D>();
      body->gravityScale = 0;
      preys.push_back(prey->AddComponent<Probe>());
    }
    int enters = 0;  // the probe may be gone: count outside it
    // The lambda refers to locals of this round, so it must not run after the Clear at the end of
    // the round.
    hp->onTriggerEnter = [&, hunter](Collider2D* other) {
      ++enters;
      GameObject* o = other->gameObject();
      if (act == kDestroyOther || act == kDestroyBoth) Destroy(o);
      if (act == kHideOther) o->SetActive(false);
      if (act == kDestroySelf || act == kDestroyBoth) Destroy(hunter);
      if (act == kHideSelf) hunter->SetActive(false);
    };
    // Runs once while the preys are far off, so the later overlap is a real change from apart to
    // touching.
    World::Get().Step();
    // All three preys arrive together, which leaves other enters waiting while the first handler
    // acts.
    for (Probe* p : preys) p->transform()->SetPosition(hunter->transform()->position());
    World::Get().Advance(5);
    // Removing one prey must not cost the others their event. When the hunter itself goes, the
    // remaining enters may be dropped, so only the first is required.
    if (act == kDestroyOther || act == kHideOther) EXPECT_EQ(enters, 3);
    else EXPECT_GE(enters, 1);
    if (act == kHideSelf) {
      // Hiding ended the overlaps, so showing the hunter again has to report them anew. The probe
      // is safe to read here because this mode destroys nothing.
      hunter->SetActive(true);
      World::Get().Advance(3);
      EXPECT_GE(hp->Count("trigger+"), 2);
    }
    World::Get().Clear();
  }
}

TEST_F(Physics, ThreeDimensionalBodyTakesAForceEveryStep) {
  GameObject* g = Make("Ball3D", {0, 0});
  auto* rb = g->AddComponent<Rigidbody3D>();
  rb->mass = 2;
  rb->useGravity = false;
  auto* pusher = g->AddComponent<Pusher>();
  pusher->force = {2, 0, 4};
  World::Get().AdvanceSeconds(1);
  // Uses the steps that really ran, because one second of frames may hold one step more or less
  // than 50.
  int n = pusher->steps;
  ASSERT_GE(n, 49);
  float dt = Time::fixedDeltaTime;
  EXPECT_NEAR(rb->velocity.z, 2 * n * dt, 1e-4f);  // the force acts in the step it was added
  // Velocity is updated before position, so the distance is a * dt * dt * (1 + 2 + ... + n). With
  // a = 4 / 2 = 2, dt = 0.02 and n = 50 that is 1.02, not the 1.0 of the continuous formula.
  EXPECT_NEAR(g->transform()->position().z, 2 * dt * dt * n * (n + 1) / 2, 1e-4f);
  EXPECT_NEAR(g->transform()->position().x, 1 * dt * dt * n * (n + 1) / 2, 1e-4f);

  // Force, velocity and drag are zeroed, so the speed checked below comes from gravity alone.
  rb->useGravity = true;
  pusher->force = {};
  rb->velocity = {};
  rb->drag = 0;
  World::Get().AdvanceSeconds(0.5f);
  EXPECT_LT(rb->velocity.y, -4.f);
}

TEST_F(Physics, TemplatesConfigureBodiesAndColliders) {
  Json j = Json::parse(R"({
    "name": "Egg", "pos": [0, 2],
    "components": [
      {"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0.5, "mass": 3, "constraints": 4},
      {"type": "CircleCollider2D", "radius": 0.25, "offset": [0, 0.1], "isTrigger": true}
    ],
    "children": [ {"name": "Shell", "components": [ {"type": "BoxCollider2D", "size": [2, 1]} ]} ]
  })");
  std::vector<std::string> errors;
  GameObject* egg = Templates::Build(j, "test", nullptr, &errors);
  ASSERT_TRUE(egg) << (errors.empty() ? "" : errors[0]);
  auto* rb = egg->GetComponent<Rigidbody2D>();
  // The template gives enum values as numbers: bodyType 1 is kinematic, and constraints 4 freezes
  // the rotation.
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_EQ(rb->gravityScale, 0.5f);
  EXPECT_EQ(rb->mass, 3.f);
  EXPECT_TRUE(rb->freezeRotation());
  auto* circle = egg->GetComponent<CircleCollider2D>();
  EXPECT_TRUE(circle->isTrigger);
  // Object height 2 plus the collider's offset of 0.1.
  EXPECT_NEAR(circle->bounds().center.y, 2.1f, 1e-5f);
  auto* shell = egg->transform()->GetChild(0)->gameObject()->GetComponent<BoxCollider2D>();
  // The shell's template has no body, so its collider joins the egg's.
  EXPECT_EQ(shell->attachedRigidbody(), rb);
  EXPECT_NEAR(shell->bounds().size().x, 2.f, 1e-5f);

  // A copy gets bodies of its own.
  GameObject* copy = Instantiate(egg);
  copy->transform()->SetPosition({5, 2, 0});
  World::Get().Advance(2);
  // The copy's shell covers x from 4 to 6 and the original still -1 to 1. Each point lies outside
  // the small circle, so the shell is the one collider it can find.
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 2}), copy->transform()->GetChild(0)->gameObject()->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 2}), shell);
}

TEST_F(Physics, KinematicKnifeSticksToSpinningLog) {
  GameObject* wood = Make("Wood", {0, 2});
  wood->tag = "Wood";
  // The log has no body, so the knife's kinematic one has to be enough to produce the trigger
  // event.
  wood->AddComponent<CircleCollider2D>()->radius = 1;
  GameObject* knife = Make("Knife", {0, -3});
  auto* rb = knife->AddComponent<Rigidbody2D>();
  rb->SetIsKinematic(true);
  Box(knife, {0.2f, 1}, true);
  auto* probe = knife->AddComponent<Probe>();
  // Changes the parent from inside the callback, while the physics step is still delivering
  // events.
  probe->onTriggerEnter = [&](Collider2D* other) {
    if (!other->CompareTag("Wood")) return;
    // Without this the knife would keep its speed of 10 and fly on through the log.
    rb->SetVelocity({0, 0});
    knife->transform()->SetParent(wood->transform());
    knife->transform()->SetAsFirstSibling();
  };
  rb->SetVelocity({0, 10});
  World::Get().AdvanceSeconds(1);
  ASSERT_EQ(probe->Count("trigger+"), 1);
  ASSERT_EQ(knife->transform()->parent(), wood->transform());
  float dist = Vec3::Distance(knife->transform()->position(), wood->transform()->position());
  // Contact starts at the log's radius of 1 plus half the knife, 1.5 in all; a larger distance
  // would mean that it stuck in the air.
  EXPECT_LT(dist, 1.6f);
  // The log spins (a tween turning it each frame); the knife goes round with it.
  for (int i = 0; i < 30; ++i) {
    wood->transform()->Rotate({0, 0, 6});
    // Thirty turns of 6 degrees make 180, with physics running between them, so a body that
    // ignored its parent's turn would show up as a drift.
    World::Get().Step();
  }
  Vec3 p = knife->transform()->position() - wood->transform()->position();
  EXPECT_NEAR(p.Length(), dist, 1e-3f);
  EXPECT_GT(p.y, 0.5f);  // half a turn: from below the log to above it
  // The body must follow the transform that the parent moved, not write back an old position.
  EXPECT_NEAR(rb->position().y, knife->transform()->position().y, 1e-4f);
  // The knife travels with the log and stays in contact, so turning must not count as leaving.
  EXPECT_EQ(probe->Count("trigger-"), 0);
}

TEST_F(Physics, AnObjectBeingDestroyedNoLongerPushesOrTriggers) {
  // A level replaced in one frame: the old one is marked for destruction and its successor
  // stands where it stood; in that frame's steps only the new one is simulated.
  Box(Make("Ground", {0, -1}), {20, 1});
  // Only the crate follows x. The zone is put at world x = 3 for each level, so the old and the
  // new one cover the same place and the probe can tell them apart by name.
  auto spawn = [&](const std::string& name, float x) {
    GameObject* root = Make(name, {x, 0});
    GameObject* crate = Make("Crate", {x, 0}, root->transform());
    // With its rotation frozen the crate rests flat, so a sideways shift can only come from a
    // push.
    crate->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    Box(crate, {1, 1});
    GameObject* zone = Make(name + "Zone", {3, 0}, root->transform());
    Box(zone, {1, 1}, true);
    return root;
  };
  GameObject* old = spawn("Old", 0);
  World::Get().Advance(3);
  GameObject* probeObj = Make("Probe", {3, 0});
  Box(probeObj, {0.2f, 0.2f});
  auto* probe = probeObj->AddComponent<Probe>();
  // Destruction is marked here but the object is still around when its successor is built; physics
  // has to leave it out from this moment.
  Destroy(old);
  // The new crate overlaps the old one by 0.7 of its width, so solving both together would force
  // them apart.
  GameObject* fresh = spawn("Fresh", 0.3f);
  // One and a half fixed steps of time ensure that this frame contains a physics step, whatever
  // time was left over before.
  World::Get().Step(Time::fixedDeltaTime * 1.5f);  // one frame with a physics step
  Transform* crate = fresh->transform()->GetChild(0);
  EXPECT_NEAR(crate->position().x, 0.3f, 1e-4f);  // not pushed sideways by the old crate
  for (auto& r : probe->log) EXPECT_NE(r.kind + r.name, "trigger+OldZone");
  EXPECT_EQ(probe->Count("trigger+"), 1);  // the fresh zone
  World::Get().Advance(30);
  // Checked again later, as a push in the first step could show up as a slow drift.
  EXPECT_NEAR(crate->position().x, 0.3f, 1e-4f);
}

TEST_F(Physics, APinchedBodyGrowsFromItsFeetWithItsCollider) {
  // A rigid body scaled by code (a pinch) rebuilds its shape: it stands on the same ground
  // and now reaches what only the bigger body can.
  GameObject* canvas = Canvas();
  GameObject* ground = UiBox("Ground", canvas, {0, -300}, false);
  ground->transform()->SetSizeDelta({1000, 100});  // top at -250
  GameObject* banana = UiBox("Banana", canvas, {0, 200}, true);
  auto* probe = banana->AddComponent<Probe>();
  GameObject* monkey = GameObject::Create("Monkey", canvas->transform(), true);
  monkey->transform()->SetSizeDelta({100, 100});
  // The pivot is at the bottom centre, so the position is that of the feet and scaling grows the
  // body upward only.
  monkey->transform()->SetPivot({0.5f, 0});
  // Starts 2 units above the ground's top, so it drops a little and settles.
  monkey->transform()->SetAnchoredPosition({0, -248});
  monkey->AddComponent<BoxCollider2D>();
  monkey->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
  World::Get().Advance(60);
  // World height times 192 gives canvas units, the scale used for the numbers in this test.
  const float feet = monkey->transform()->position().y * 192;
  EXPECT_NEAR(feet, -250, 5);
  // At normal size the head is at about -150, far below the banana, which covers 150 to 250.
  EXPECT_EQ(probe->Count("trigger+"), 0);

  monkey->transform()->SetLocalScale({4.6f, 4.6f, 1});  // 460 tall: the top at about 210
  World::Get().Advance(60);
  // The rebuilt shape must keep its feet on the ground; one grown around its centre would start
  // inside the ground and be thrown out.
  EXPECT_NEAR(monkey->transform()->position().y * 192, feet, 2);  // neither sunk nor thrown up
  EXPECT_NEAR(monkey->GetComponent<BoxCollider2D>()->bounds().size().y * 192, 460, 1);
  // The new top at about 210 lies within the banana's 150 to 250, so the larger collider has to
  // touch it, and do so once.
  EXPECT_EQ(probe->Count("trigger+"), 1);
}
