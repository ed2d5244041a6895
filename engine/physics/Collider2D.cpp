/*
 * Turns collider settings into convex pieces in world space and keeps each collider signed up with
 * the physics system. PhysicsSystem::SyncCollider asks WorldShapes for the pieces, WorldShapes
 * calls the subclass's BuildWorldShapes, and that feeds world points to AddPolygon, AddCircle or
 * AddEdges, which drop bad numbers and shapes too small to simulate. The Box2D fixtures are made
 * and destroyed by the physics system and stored in st_. OnEnable must register the collider
 * before its first sync.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace tv {

namespace {

// Points closer than this are one point to the physics engine (it welds them).
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;  // world units squared

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Half the sum of the cross products of neighbouring points: positive for a counter-clockwise
// outline, negative for a clockwise one. The square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0
// and gives 1.
float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

void PushPolygon(std::vector<ColliderShape>& out, const Vec2* pts, int n) {
  std::vector<Vec2> v(pts, pts + n);
  if (std::fabs(SignedArea(v)) < kMinArea) return;
  ColliderShape s;
  s.kind = ColliderShape::kPolygon;
  s.count = n;
  for (int i = 0; i < n; ++i) s.pts[i] = pts[i];
  out.push_back(s);
}

}  // namespace

Collider2D::~Collider2D() {
  // A collider with nothing in the physics world leaves here, so freeing it does not create the
  // physics system through Get.
  if (!st_->registered && !st_->ownBody && st_->fixtures.empty()) return;
  auto& ps = PhysicsSystem::Get();
  // Set before the fixtures go: Queue discards events that name a dying collider.
  st_->dying = true;
  if (st_->ownBody || !st_->fixtures.empty()) {
    PhysicsSystem::Silent quiet;
    ps.DestroyFixtures(this, false);
  }
  ps.Remove(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Starts at the collider's own object. A disabled body is passed over, so an active one further
  // up can take the collider.
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider2D::OnEnable() {
  auto& ps = PhysicsSystem::Get();
  ps.Add(this);
  // SyncCollider returns at once unless this is set. If the world is locked it builds nothing now,
  // and a later SyncTransforms does it because the collider is already on the list.
  st_->registered = true;
  ps.SyncCollider(this);
}

void Collider2D::OnDisable() {
  auto& ps = PhysicsSystem::Get();
  ps.DestroyFixtures(this, false);
  ps.Remove(this);
  st_->registered = false;
  // Delivers the exits queued above now if it can, while this collider still exists; Deliver drops
  // an event once either collider is gone.
  ps.DispatchIfIdle();
}

std::vector<ColliderShape> Collider2D::WorldShapes() const {
  std::vector<ColliderShape> out;
  if (transform()) BuildWorldShapes(out);
  return out;
}

Bounds Collider2D::bounds() const {
  Bounds b;
  Transform* t = transform();
  if (!t) return b;
  float z = t->position().z;
  std::vector<ColliderShape> shapes = WorldShapes();
  if (shapes.empty()) {
    b.center = t->position();
    return b;
  }
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const ColliderShape& s : shapes)
    for (int i = 0; i < s.count; ++i) {
      lo = {std::min(lo.x, s.pts[i].x - s.radius), std::min(lo.y, s.pts[i].y - s.radius)};
      hi = {std::max(hi.x, s.pts[i].x + s.radius), std::max(hi.y, s.pts[i].y + s.radius)};
    }
  b.center = Vec3((lo + hi) * 0.5f, z);
  b.extents = Vec3((hi - lo) * 0.5f, 0);
  return b;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  if (st_->registered) PhysicsSystem::Get().SyncCollider(const_cast<Collider2D*>(this));
  for (b2Fixture* f : st_->fixtures)
    if (f->TestPoint(ToB2(p))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  return PhysicsSystem::Get().IsTouching(this, other);
}

// The offset is added before the transform, so it turns and scales with the object: offset (1, 0)
// at scale 2 shifts an unturned shape by 2 world units.
std::vector<Vec2> Collider2D::ToWorld(const std::vector<Vec2>& local) const {
  std::vector<Vec2> out;
  out.reserve(local.size());
  Transform* t = transform();
  for (Vec2 p : local) out.push_back(t->TransformPoint(Vec3(p + offset, 0)).xy());
  return out;
}

namespace {
// The screen is 10 world units tall: a shape reaching past this is a fault in its numbers (the
// physics engine would stop on it), so it is left out.
constexpr float kMaxExtent = 10000.f;
bool InWorld(Vec2 v) { return std::fabs(v.x) <= kMaxExtent && std::fabs(v.y) <= kMaxExtent; }
}  // namespace

void Collider2D::AddCircle(std::vector<ColliderShape>& out, Vec2 center, float radius) {
  // Written as negated tests so that a radius that is not a number fails them too.
  if (!(radius > 1e-5f) || !(radius <= kMaxExtent) || !InWorld(center)) return;
  ColliderShape s;
  s.kind = ColliderShape::kCircle;
  s.count = 1;
  s.pts[0] = center;
  s.radius = radius;
  out.push_back(s);
}

void Collider2D::AddEdges(std::vector<ColliderShape>& out, const std::vector<Vec2>& pts) {
  for (Vec2 v : pts)
    if (!InWorld(v)) return;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    if (Vec2::Distance(pts[i], pts[i + 1]) <= kWeld) continue;
    ColliderShape s;
    s.kind = ColliderShape::kEdge;
    s.count = 2;
    s.pts[0] = pts[i];
    s.pts[1] = pts[i + 1];
    out.push_back(s);
  }
}

void Collider2D::AddPolygon(std::vector<ColliderShape>& out, std::vector<Vec2> p) {
  for (Vec2 v : p)
    if (!InWorld(v)) return;  // also not a number
  // Weld near-duplicate neighbours (also last against first).
  std::vector<Vec2> q;
  // Compares with the last point kept, not the last one read, so a run of close points shrinks to
  // its first.
  for (Vec2 v : p)
    if (q.empty() || Vec2::Distance(q.back(), v) > kWeld) q.push_back(v);
  while (q.size() > 1 && Vec2::Distance(q.front(), q.back()) <= kWeld) q.pop_back();
  // Drop points on a straight line between their neighbours.
  for (bool changed = true; changed && q.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < q.size(); ++i) {
      Vec2 a = q[(i + q.size() - 1) % q.size()], b = q[i], c = q[(i + 1) % q.size()];
      float len = (b - a).Length() * (c - b).Length();
      // The cross product equals len times the sine of the turn, so the limit is on the angle and
      // works at any size.
      if (std::fabs(Cross(b - a, c - b)) <= 1e-5f * len) {
        q.erase(q.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  if (q.size() < 3 || std::fabs(SignedArea(q)) < kMinArea) return;
  // The convexity test and the ear clipping below both read a positive cross product as an outward
  // corner, which holds only counter-clockwise.
  if (SignedArea(q) < 0) std::reverse(q.begin(), q.end());

  bool convex = true;
  for (size_t i = 0; i < q.size() && convex; ++i)
    convex = Cross(q[(i + 1) % q.size()] - q[i], q[(i + 2) % q.size()] - q[(i + 1) % q.size()]) > 0;
  if (convex && q.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
    PushPolygon(out, q.data(), static_cast<int>(q.size()));
    return;
  }
  // Concave or too many corners: ear clipping into triangles.
  std::vector<Vec2> v = q;
  // Each pass cuts off one corner: an L shape with 6 corners loses 3 and leaves a last triangle, 4
  // in all.
  while (v.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < v.size(); ++i) {
      size_t ia = (i + v.size() - 1) % v.size(), ic = (i + 1) % v.size();
      Vec2 a = v[ia], b = v[i], c = v[ic];
      if (Cross(b - a, c - b) <= 0) continue;  // reflex corner
      // An ear may hold no other corner. In the outline (0,0), (2,0), (2,1), (1,1), (1,2), (0,2),
      // the corner (0,0) is refused because (1,1) lies on the cut from (2,0) to (0,2).
      bool ear = true;
      for (size_t j = 0; j < v.size() && ear; ++j)
        if (j != ia && j != i && j != ic && InTriangle(v[j], a, b, c)) ear = false;
      if (!ear) continue;
      Vec2 tri[3] = {a, b, c};
      PushPolygon(out, tri, 3);
      v.erase(v.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) return;  // self-intersecting outline: keep what was clipped
  }
  PushPolygon(out, v.data(), 3);
}

// ---- the shapes ---------------------------------------------------------------

namespace {
std::vector<Vec2> RectCorners(const Transform* t, Vec2 offset) {
  Vec3 c[4];
  t->GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
  Vec2 off = t->TransformVector(Vec3(offset, 0)).xy();
  return {c[0].xy() + off, c[3].xy() + off, c[2].xy() + off, c[1].xy() + off};
}
std::vector<Vec2> Square(Vec2 size) {
  Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}
}  // namespace

void BoxCollider2D::BuildWorldShapes(std::vector<ColliderShape>& out) const {
  Transform* t = transform();
  // Both sides must be positive; a size of (2, 0) counts as not given.
  bool sized = size.x > 0 && size.y > 0;
  if (!sized && t->isRect()) AddPolygon(out, RectCorners(t, offset));
  else AddPolygon(out, ToWorld(Square(sized ? size : Vec2{1, 1})));
}

void CircleCollider2D::BuildWorldShapes(std::vector<ColliderShape>& out) const {
  Transform* t = transform();
  float r = radius;
  Vec2 c = offset;
  if (r <= 0) {
    if (t->isRect()) {
      Rect rr = t->rect();
      r = std::min(rr.width, rr.height) * 0.5f;
      c = rr.center() + offset;
    } else {
      r = 0.5f;
    }
  }
  // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
  // becomes 1.5.
  float sx = t->TransformVector({1, 0, 0}).Length();
  float sy = t->TransformVector({0, 1, 0}).Length();
  AddCircle(out, t->TransformPoint(Vec3(c, 0)).xy(), r * std::max(sx, sy));
}

void PolygonCollider2D::BuildWorldShapes(std::vector<ColliderShape>& out) const {
  Transform* t = transform();
  // One or two points still count as given: AddPolygon then adds nothing and there is no fallback.
  if (!points.empty()) AddPolygon(out, ToWorld(points));
  else if (t->isRect()) AddPolygon(out, RectCorners(t, offset));
  else AddPolygon(out, ToWorld(Square({1, 1})));
}

void EdgeCollider2D::BuildWorldShapes(std::vector<ColliderShape>& out) const {
  AddEdges(out, ToWorld(points));
}

TOLVARY_COMPONENT(Collider2D, void, TV_FIELDS(isTrigger, offset, friction, bounciness));
TOLVARY_COMPONENT(BoxCollider2D, Collider2D, TV_FIELDS(size));
TOLVARY_COMPONENT(CircleCollider2D, Collider2D, TV_FIELDS(radius));
TOLVARY_COMPONENT(PolygonCollider2D, Collider2D, TV_FIELDS(points));
TOLVARY_COMPONENT(EdgeCollider2D, Collider2D, TV_FIELDS(points));

}  // namespace tv
