/*
 * Runs the Box2D world in step with the scene and turns its contacts into component callbacks. In
 * each fixed step transforms are pushed into bodies and fixtures, requested moves are applied, the
 * world steps, and results are written back to transforms. Contact callbacks can arrive while
 * Box2D is locked, so they only count touching pieces in pairs_ and queue events; Dispatch calls
 * the handlers afterwards. Fixtures replaced in a rebuild leave their pair in limbo until the end
 * of a step, so a shape change does not look like an exit and a new enter.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"

namespace tv {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kShapeTolerance = 1e-4f;  // world units: below this a shape has not changed
constexpr float kPoseTolerance = 1e-6f;
constexpr size_t kMaxEventsPerDelivery = 100000;  // guards against handlers feeding each other forever

// True when the object or a parent of it is to be destroyed at the end of this frame. Such an
// object is out of the simulation already: a level replaced in the frame of a click (the reset
// button) must not push its successor, which stands where it stood, in that frame's steps.
bool Going(const tv::GameObject* g) {
  for (const tv::Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
    if (t->gameObject()->IsDestroying()) return true;
  return false;
}

template <class T> void EraseValue(std::vector<T*>& v, const void* p) {
  v.erase(std::remove_if(v.begin(), v.end(), [p](T* x) { return static_cast<const void*>(x) == p; }), v.end());
}

// Compares pieces by their position in the list. The tolerance absorbs rounding from the
// conversion into the holding body's frame, which could otherwise rebuild fixtures when nothing
// changed.
bool SameShapes(const std::vector<ColliderShape>& a, const std::vector<ColliderShape>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].count != b[i].count) return false;
    if (std::fabs(a[i].radius - b[i].radius) > kShapeTolerance) return false;
    for (int k = 0; k < a[i].count; ++k)
      if (std::fabs(a[i].pts[k].x - b[i].pts[k].x) > kShapeTolerance ||
          std::fabs(a[i].pts[k].y - b[i].pts[k].y) > kShapeTolerance)
        return false;
  }
  return true;
}

// The frame a collider without a Rigidbody2D is simulated in: its transform's world origin
// and the direction of its world x axis (so turning it needs no new shape).
b2Transform OwnFrame(const Transform* t) {
  const Mat4& m = t->localToWorld();
  float ax = m.m[0], ay = m.m[1];
  float angle = (std::fabs(ax) + std::fabs(ay)) > 1e-12f ? std::atan2(ay, ax) : 0.f;
  b2Transform xf;
  xf.Set(b2Vec2(m.m[12], m.m[13]), angle);
  return xf;
}

// Compares sine and cosine rather than angles, so 0 and 360 degrees are the same pose.
bool SamePose(const b2Transform& a, const b2Transform& b) {
  return std::fabs(a.p.x - b.p.x) <= kPoseTolerance && std::fabs(a.p.y - b.p.y) <= kPoseTolerance &&
         std::fabs(a.q.s - b.q.s) <= kPoseTolerance && std::fabs(a.q.c - b.q.c) <= kPoseTolerance;
}

ColliderShape ToFrame(const ColliderShape& s, const b2Transform& frame) {
  ColliderShape out = s;
  for (int k = 0; k < s.count; ++k) out.pts[k] = FromB2(b2MulT(frame, ToB2(s.pts[k])));
  return out;
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
  static PhysicsSystem* s = [] {
    auto* p = new PhysicsSystem();
    World::Get().AddSystem(p);
    return p;
  }();
  return *s;
}

PhysicsSystem::PhysicsSystem() {
  world_ = new b2World(ToB2(Physics2D::kDefaultGravity));
  world_->SetContactListener(this);
  world_->SetContactFilter(this);
}

// ---- registration ---------------------------------------------------------

void PhysicsSystem::Add(Rigidbody2D* rb) {
  if (std::find(bodies_.begin(), bodies_.end(), rb) == bodies_.end()) bodies_.push_back(rb);
}
void PhysicsSystem::Remove(Rigidbody2D* rb) { EraseValue(bodies_, rb); }
void PhysicsSystem::Add(Collider2D* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void PhysicsSystem::Remove(Collider2D* c) { EraseValue(colliders_, c); }
void PhysicsSystem::Add(Rigidbody3D* rb) {
  if (std::find(bodies3d_.begin(), bodies3d_.end(), rb) == bodies3d_.end()) bodies3d_.push_back(rb);
}
void PhysicsSystem::Remove(Rigidbody3D* rb) { EraseValue(bodies3d_, rb); }

void PhysicsSystem::ObjectDestroyed(Object* obj) {
  // The components take themselves out when disabled; this catches the rest.
  if (dynamic_cast<Rigidbody3D*>(obj)) EraseValue(bodies3d_, obj);
}

// ---- keeping bodies and transforms together -------------------------------

void PhysicsSystem::WakeTouching(b2Body* body) {
  // Bodies asleep against this one would stay put when it moves or goes away. Call it before the
  // body is destroyed, while its contact list exists.
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
}

void PhysicsSystem::SyncTransforms() {
  if (world_->IsLocked()) return;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->st_->body;
    if (!b) continue;
    if (Going(rb->gameObject())) {
      if (b->IsEnabled()) b->SetEnabled(false);
      continue;
    }
    rb->ApplySettings();
    Transform* t = rb->transform();
    if (t->version() == rb->st_->syncedVersion) continue;
    Vec3 p = t->position();
    float angle = t->eulerAngles().z * kDeg2Rad;
    b2Transform want;
    want.Set(b2Vec2(p.x, p.y), angle);
    // A new version need not mean a new pose, and an equal pose must not wake a sleeping body.
    if (!SamePose(want, b->GetTransform())) {
      b->SetTransform(want.p, angle);
      b->SetAwake(true);
      WakeTouching(b);
    }
    rb->st_->syncedVersion = t->version();
  }
  // Bodies go first: a solid collider's shape is measured in its body's frame, and an old frame
  // would make it look changed and force a rebuild.
  for (Collider2D* c : colliders_) SyncCollider(c);
}

// Brings one collider's fixtures up to date in the cheapest way that fits: nothing, moving its own
// body, refiltering, or a full rebuild. Shapes are compared in the holding body's frame, so plain
// movement needs no rebuild, while a change of scale, size or place on the body does.
void PhysicsSystem::SyncCollider(Collider2D* c) {
  if (world_->IsLocked() || !c->st_->registered) return;
  Collider2D::State& s = *c->st_;
  GameObject* g = c->gameObject();
  if (Going(g)) {
    if (s.ownBody && s.ownBody->IsEnabled()) s.ownBody->SetEnabled(false);
    return;
  }
  Rigidbody2D* rb = c->attachedRigidbody();
  if (rb && !rb->st_->body) rb = nullptr;
  Rigidbody2D* holder = c->isTrigger ? nullptr : rb;

  // With the body at (5, 0) and a child circle at (6, 0), the local centre is (1, 0); move both by
  // 2 and it is still (1, 0), so nothing is rebuilt.
  b2Transform frame = holder ? holder->st_->body->GetTransform() : OwnFrame(c->transform());
  std::vector<ColliderShape> local = c->WorldShapes();
  for (auto& sh : local) sh = ToFrame(sh, frame);

  bool rebuild = !s.built || holder != s.fixtureOwner.get() || c->isTrigger != s.builtTrigger ||
                 c->friction != s.builtFriction || c->bounciness != s.builtBounciness ||
                 !SameShapes(local, s.localShapes);
  if (!rebuild) {
    if (s.ownBody && !SamePose(frame, s.ownBody->GetTransform())) {
      s.ownBody->SetTransform(frame.p, frame.q.GetAngle());
      WakeTouching(s.ownBody);
    }
    // A new layer or attached body changes only who may touch whom, so Refilter has Box2D ask
    // ShouldCollide again without new fixtures.
    if (s.attached.get() != rb || g->layer != s.builtLayer) {
      s.attached.Reset(rb);
      s.builtLayer = g->layer;
      for (b2Fixture* f : s.fixtures) f->Refilter();
    }
    return;
  }

  // Saved because DestroyFixtures clears it. On a rebuild, ended contacts go into limbo; on a
  // first build there are none to keep.
  bool wasBuilt = s.built;
  std::optional<Rebuild> guard;
  if (wasBuilt) guard.emplace();
  DestroyFixtures(c, wasBuilt);

  b2Body* target;
  if (holder) {
    target = holder->st_->body;
  } else {
    b2BodyDef bd;
    // A trigger needs a dynamic body for Box2D to test it against kinematic and static ones.
    bd.type = c->isTrigger ? b2_dynamicBody : b2_kinematicBody;
    bd.position = frame.p;
    bd.angle = frame.q.GetAngle();
    // The body goes only where the sync puts it: no gravity, no turning, and no sleep, so its
    // contacts are still updated when everything around it rests.
    bd.gravityScale = 0;
    bd.fixedRotation = true;
    bd.allowSleep = false;
    s.ownBody = world_->CreateBody(&bd);
    target = s.ownBody;
  }
  s.attached.Reset(rb);  // before the fixtures: the contact filter reads it
  s.builtLayer = g->layer;
  for (const ColliderShape& sh : local) {
    // Declared outside the switch so that fd.shape still points at a live object at CreateFixture,
    // which copies it.
    b2CircleShape circle;
    b2PolygonShape poly;
    b2EdgeShape edge;
    b2FixtureDef fd;
    switch (sh.kind) {
      case ColliderShape::kCircle:
        circle.m_p = ToB2(sh.pts[0]);
        circle.m_radius = sh.radius;
        fd.shape = &circle;
        break;
      case ColliderShape::kPolygon: {
        b2Vec2 v[b2_maxPolygonVertices];
        for (int k = 0; k < sh.count; ++k) v[k] = ToB2(sh.pts[k]);
        poly.Set(v, sh.count);
        fd.shape = &poly;
        break;
      }
      case ColliderShape::kEdge:
        edge.SetTwoSided(ToB2(sh.pts[0]), ToB2(sh.pts[1]));
        fd.shape = &edge;
        break;
    }
    fd.density = 1;
    fd.friction = c->friction;
    fd.restitution = c->bounciness;
    fd.isSensor = c->isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    s.fixtures.push_back(target->CreateFixture(&fd));
  }
  if (holder) holder->UpdateMass();
  // What was built, for the next sync to compare with. An empty shape list counts as built too, so
  // it is not retried until something changes.
  s.localShapes = std::move(local);
  s.fixtureOwner.Reset(holder);
  s.builtTrigger = c->isTrigger;
  s.builtFriction = c->friction;
  s.builtBounciness = c->bounciness;
  s.built = true;
}

// Ends the collider's contacts as well: Box2D calls EndContact from inside DestroyBody and
// DestroyFixture. With rebuild set the pairs wait in limbo for the new fixtures.
void PhysicsSystem::DestroyFixtures(Collider2D* c, bool rebuild) {
  Collider2D::State& s = *c->st_;
  std::optional<Rebuild> guard;
  if (rebuild) guard.emplace();
  if (s.ownBody) {
    WakeTouching(s.ownBody);
    world_->DestroyBody(s.ownBody);
    s.ownBody = nullptr;
  } else if (!s.fixtures.empty()) {
    b2Body* b = s.fixtures[0]->GetBody();
    WakeTouching(b);
    for (b2Fixture* f : s.fixtures) b->DestroyFixture(f);
    if (Rigidbody2D* holder = s.fixtureOwner.get()) holder->UpdateMass();
  }
  s.fixtures.clear();
  s.localShapes.clear();
  s.fixtureOwner.Reset();
  s.built = false;
}

void PhysicsSystem::DropFixtures(Collider2D* c) {
  Collider2D::State& s = *c->st_;
  s.fixtures.clear();
  s.localShapes.clear();
  s.fixtureOwner.Reset();
  s.built = false;
}

void PhysicsSystem::DestroyBody(b2Body* body) {
  // Colliders held by this body must let go of their fixture pointers before Box2D frees the
  // fixtures. They become unbuilt, so the next sync builds them again on whichever body then holds
  // them.
  for (Collider2D* c : colliders_) {
    auto& s = *c->st_;
    if (!s.ownBody && !s.fixtures.empty() && s.fixtures[0]->GetBody() == body) DropFixtures(c);
  }
  WakeTouching(body);
  world_->DestroyBody(body);
}

// ---- the step --------------------------------------------------------------

void PhysicsSystem::PreStepBodies(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->st_->body;
    if (!b) continue;
    auto& s = *rb->st_;
    bool kinematic = b->GetType() == b2_kinematicBody;
    if (s.hasMove || s.hasMoveRot) {
      if (kinematic) {
        s.savedVelocity = FromB2(b->GetLinearVelocity());
        s.savedAngular = b->GetAngularVelocity();
        s.restoreVelocity = true;
        // The speed that reaches the target in this step: from x = 1 to x = 2 in 0.02 s is 50
        // units per second. Moving by velocity lets a kinematic body push what it meets;
        // PostStepBodies puts the old velocity back.
        if (s.hasMove) b->SetLinearVelocity(ToB2((s.moveTarget - FromB2(b->GetPosition())) / dt));
        if (s.hasMoveRot) b->SetAngularVelocity((s.moveRotTarget * kDeg2Rad - b->GetAngle()) / dt);
      } else {
        b->SetTransform(s.hasMove ? ToB2(s.moveTarget) : b->GetPosition(),
                        s.hasMoveRot ? s.moveRotTarget * kDeg2Rad : b->GetAngle());
      }
      b->SetAwake(true);
      s.hasMove = s.hasMoveRot = false;
    }
    if (rb->constraints & RigidbodyConstraints2D::FreezePosition) {
      // Taken after the move above: a body placed directly is frozen at its new spot, while a
      // kinematic move along a frozen axis loses its speed below and does not happen.
      s.frozenPos = FromB2(b->GetPosition());
      b2Vec2 v = b->GetLinearVelocity();
      if (rb->constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
      if (rb->constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
      b->SetLinearVelocity(v);
    }
  }
}

void PhysicsSystem::PostStepBodies(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->st_->body;
    if (!b) continue;
    auto& s = *rb->st_;
    // Comes before the freeze below, which must clear the restored velocity too.
    if (s.restoreVelocity) {
      b->SetLinearVelocity(ToB2(s.savedVelocity));
      b->SetAngularVelocity(s.savedAngular);
      s.restoreVelocity = false;
    }
    int cons = rb->constraints;
    if (cons & RigidbodyConstraints2D::FreezePosition) {
      b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
      if (cons & RigidbodyConstraints2D::FreezePositionX) { p.x = s.frozenPos.x; v.x = 0; }
      if (cons & RigidbodyConstraints2D::FreezePositionY) { p.y = s.frozenPos.y; v.y = 0; }
      if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
      b->SetLinearVelocity(v);
    }
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    Transform* t = rb->transform();
    Vec3 cur = t->position();
    b2Vec2 bp = b->GetPosition();
    // Writes only real differences, so a resting body leaves its transform alone. The simulation
    // is flat, so z is kept.
    if (std::fabs(cur.x - bp.x) > kPoseTolerance || std::fabs(cur.y - bp.y) > kPoseTolerance)
      t->SetPosition({bp.x, bp.y, cur.z});
    if (!rb->freezeRotation()) {
      Vec3 e = t->eulerAngles();
      float deg = b->GetAngle() * kRad2Deg;
      // A body turned to 370 degrees matches a transform at 10, since the difference is wrapped
      // first.
      if (std::fabs(WrapAngle(e.z - deg)) > 1e-4f) t->SetEulerAngles({e.x, e.y, deg});
    }
    // Marks this write as seen, or the next SyncTransforms would take it for a move from outside.
    s.syncedVersion = t->version();
  }
  (void)dt;
}

void PhysicsSystem::FixedStep(float dt) {
  stepping_ = true;
  SyncTransforms();
  PreStepBodies(dt);
  // Contacts for bodies that moved or were rebuilt since the last step are made now, so
  // they touch (and report) in this step rather than the next.
  const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  PostStepBodies(dt);
  for (size_t i = 0; i < bodies3d_.size(); ++i) bodies3d_[i]->Integrate(dt);
  // Comes after the step, when pairs that still touch have had their chance to begin again.
  ResolveLimbo();
  stepping_ = false;
  Dispatch();
}

void PhysicsSystem::Reset() {
  queue_.clear();
  pairs_.clear();
  Physics2D::ResetSettings();
}

// ---- contacts ---------------------------------------------------------------

PhysicsSystem::PairKey PhysicsSystem::KeyOf(const Collider2D* a, const Collider2D* b) {
  // Sorted, so (7, 3) and (3, 7) find the same pair whichever way round Box2D reports it.
  uint64_t x = a->instanceId(), y = b->instanceId();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

bool PhysicsSystem::LayersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return ((ignore_[a] >> b) & 1u) == 0;
}

void PhysicsSystem::SetIgnoreLayers(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // Both directions are kept alike: ignoring 3 and 5 sets bit 5 in ignore_[3] and bit 3 in
  // ignore_[5], so LayersCollide needs one look-up.
  if (ignore) {
    ignore_[a] |= 1u << b;
    ignore_[b] |= 1u << a;
  } else {
    ignore_[a] &= ~(1u << b);
    ignore_[b] &= ~(1u << a);
  }
  if (world_->IsLocked()) return;
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->st_->fixtures) f->Refilter();
}

void PhysicsSystem::ResetLayers() {
  std::fill(std::begin(ignore_), std::end(ignore_), 0u);
}

bool PhysicsSystem::IsTouching(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b) return false;
  auto it = pairs_.find(KeyOf(a, b));
  // A pair in limbo is still listed with count 0 and reads as not touching.
  return it != pairs_.end() && it->second.count > 0;
}

// Box2D asks this before it makes a contact, so a refused pair gives neither a push nor an event.
// Colliders on the same object are refused, as are two attached to the same body.
bool PhysicsSystem::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return false;
  GameObject* ga = a->gameObject();
  GameObject* gb = b->gameObject();
  if (!ga || !gb || ga == gb) return false;
  // A body's own triggers do not fire on the body itself.
  Rigidbody2D* ra = a->st_->attached.get();
  if (ra && ra == b->st_->attached.get()) return false;
  return LayersCollide(ga->layer, gb->layer);
}

// Records what a handler will need, because by delivery the velocities may have changed and the
// contact may be gone. a and b fix which side velA, velB and normal refer to.
void PhysicsSystem::Queue(Kind k, Collider2D* a, Collider2D* b, b2Contact* contact) {
  if (!a || !b || a->st_->dying || b->st_->dying) return;
  Event e;
  e.kind = k;
  e.a.Reset(a);
  e.b.Reset(b);
  if (contact) {
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Box2D may list the two in the other order; then the bodies are swapped and the normal, which
    // runs from its A to its B, is turned round to run from a to b.
    bool swapped = ColliderOf(contact->GetFixtureA()) != a;
    if (swapped) std::swap(ba, bb);
    e.velA = FromB2(ba->GetLinearVelocity());
    e.velB = FromB2(bb->GetLinearVelocity());
    if (k == Kind::CollisionEnter) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
      e.normal = FromB2(wm.normal) * (swapped ? -1.f : 1.f);
      for (int i = 0; i < e.pointCount; ++i) {
        e.points[i] = FromB2(wm.points[i]);
        e.separations[i] = wm.separations[i];
      }
    }
  } else {
    auto vel = [](Collider2D* c) {
      auto& f = c->st_->fixtures;
      return f.empty() ? Vec2{} : FromB2(f[0]->GetBody()->GetLinearVelocity());
    };
    e.velA = vel(a);
    e.velB = vel(b);
  }
  queue_.push_back(std::move(e));
}

void PhysicsSystem::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  bool trigger = fa->IsSensor() || fb->IsSensor();
  Pair& p = pairs_[KeyOf(a, b)];
  // Colliders can touch through several pieces; only the first one is an enter. Two triangles of
  // one outline on the same floor bring count to 2, and the exit comes when it is back at 0.
  if (p.count++ > 0) return;
  if (p.limbo > 0) {
    p.limbo = 0;
    if (p.trigger == trigger) return;  // the same pair again after a rebuild: nothing happened
    Collider2D* oa = p.a.get();
    Collider2D* ob = p.b.get();
    // The pair switched between solid and trigger in the rebuild: the old kind ends here and the
    // new kind is entered below.
    Queue(p.trigger ? Kind::TriggerExit : Kind::CollisionExit, oa, ob, nullptr);
  }
  p.a.Reset(a);
  p.b.Reset(b);
  p.trigger = trigger;
  Queue(trigger ? Kind::TriggerEnter : Kind::CollisionEnter, a, b, contact);
}

void PhysicsSystem::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = pairs_.find(KeyOf(a, b));
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  if (--p.count > 0) return;
  p.count = 0;
  if (silent_ > 0) {
    pairs_.erase(it);
    return;
  }
  if (rebuild_ > 0) {
    // The exit is put off: BeginContact cancels it if the new fixtures touch, otherwise
    // ResolveLimbo sends it at the end of a step.
    p.limbo = 1;
    return;
  }
  // Read before the erase, which frees p.
  Kind k = p.trigger ? Kind::TriggerExit : Kind::CollisionExit;
  pairs_.erase(it);
  Queue(k, a, b, contact);
}

// Sends the exits of pairs whose rebuilt fixtures did not touch again. limbo goes from 1 to 0 at
// the first step end after the rebuild; erase gives the next iterator so the walk can go on.
void PhysicsSystem::ResolveLimbo() {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.limbo > 0 && p.count == 0 && --p.limbo == 0) {
      Kind k = p.trigger ? Kind::TriggerExit : Kind::CollisionExit;
      Collider2D* a = p.a.get();
      Collider2D* b = p.b.get();
      it = pairs_.erase(it);
      Queue(k, a, b, nullptr);
      continue;
    }
    ++it;
  }
}

// ---- delivery ---------------------------------------------------------------

void PhysicsSystem::DispatchIfIdle() {
  // During a step or a delivery the queue is left to FixedStep or to the Dispatch already running.
  if (!stepping_ && !dispatching_ && !world_->IsLocked()) Dispatch();
}

void PhysicsSystem::Dispatch() {
  if (dispatching_ || queue_.empty()) return;
  dispatching_ = true;
  // Handlers may queue more events (a deactivated object leaves a trigger): index loop.
  for (size_t i = 0; i < queue_.size() && i < kMaxEventsPerDelivery; ++i) {
    // A copy, because a handler that queues an event can move the queue's storage.
    Event e = queue_[i];
    Deliver(e);
  }
  queue_.clear();
  dispatching_ = false;
}

void PhysicsSystem::Deliver(const Event& e) {
  Collider2D* a = e.a.get();
  Collider2D* b = e.b.get();
  if (!a || !b) return;
  DeliverSide(e, a, b, true);
  // The first side's handlers may have destroyed either collider, so both are looked up again.
  a = e.a.get();
  b = e.b.get();
  if (!a || !b) return;
  DeliverSide(e, b, a, false);
}

void PhysicsSystem::DeliverSide(const Event& e, Collider2D* self, Collider2D* other, bool selfIsA) {
  GameObject* g = self->gameObject();
  if (!g || Going(g) || !g->activeInHierarchy()) return;
  Ref<GameObject> targets[2] = {Ref<GameObject>(g), Ref<GameObject>()};
  Rigidbody2D* rb = self->attachedRigidbody();
  // A collider on a child object also reports to its body's object.
  if (rb && rb->gameObject() != g) targets[1].Reset(rb->gameObject());

  bool collision = e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit;
  Collision2D col;
  if (collision) {
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.otherRigidbody = rb;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    Vec2 vSelf = selfIsA ? e.velA : e.velB;
    Vec2 vOther = selfIsA ? e.velB : e.velA;
    // With self falling at (0, -5) onto a still collider, this is (0, 5).
    col.relativeVelocity = vOther - vSelf;
    // The stored normal runs from a to b; the receiver gets it pointing towards itself.
    Vec2 n = selfIsA ? -e.normal : e.normal;
    for (int i = 0; i < e.pointCount; ++i) col.contacts.push_back({e.points[i], n, e.separations[i]});
  }

  Ref<Collider2D> selfRef(self), otherRef(other);
  for (auto& target : targets) {
    // The checks are repeated before each call, since a handler can destroy the target, deactivate
    // it, free a collider or change the component list.
    for (size_t i = 0;; ++i) {
      GameObject* t = target.get();
      if (!t || t->IsDestroying() || !t->activeInHierarchy()) break;
      if (!selfRef || !otherRef) return;
      if (i >= t->components().size()) break;
      Component* comp = t->components()[i].get();
      switch (e.kind) {
        case Kind::TriggerEnter: comp->OnTriggerEnter2D(other); break;
        case Kind::TriggerExit: comp->OnTriggerExit2D(other); break;
        case Kind::CollisionEnter: comp->OnCollisionEnter2D(col); break;
        case Kind::CollisionExit: comp->OnCollisionExit2D(col); break;
      }
    }
  }
}

}  // namespace tv
