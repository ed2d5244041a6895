/*
 * Answers scene queries by asking Box2D for candidate fixtures and reducing them to colliders. The
 * ray casts and overlaps first sync transforms, so they see objects where they are now, then
 * filter fixtures through Passes and report a collider once even when it has several pieces.
 * Raycast and RaycastAll share Cast, and the single-result overlaps take the first entry of the
 * All versions. The query switches and layer rules are global state shared by all callers.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace tv {

namespace {

constexpr float kFarAway = 1e5f;  // an "infinite" ray stops here

bool Passes(const b2Fixture* f, int layerMask) {
  Collider2D* c = ColliderOf(f);
  if (!c || !c->gameObject() || !c->isActiveAndEnabled()) return false;
  if (c->isTrigger && !Physics2D::queriesHitTriggers) return false;
  int layer = c->gameObject()->layer;
  // Layers outside 0 to 31 match no mask. The default mask has bit 2 clear, so a collider on layer
  // 2 gives 0 here.
  return layer >= 0 && layer < 32 && (static_cast<uint32_t>(layerMask) >> layer & 1u);
}

// Finds candidates by their broad-phase boxes, which are larger than the shapes, so each caller
// still needs an exact test.
template <class F> void QueryBox(Vec2 lo, Vec2 hi, F&& fn) {
  struct CB : b2QueryCallback {
    F* fn;
    bool ReportFixture(b2Fixture* f) override { (*fn)(f); return true; }
  } cb;
  cb.fn = &fn;
  b2AABB box;
  box.lowerBound = ToB2(lo);
  box.upperBound = ToB2(hi);
  PhysicsSystem::Get().world().QueryAABB(&cb, box);
}

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  PhysicsSystem::Get().SyncTransforms();
  Vec2 dir = direction.Normalized();
  float len = std::isfinite(distance) ? std::max(distance, 0.f) : kFarAway;
  std::unordered_map<Collider2D*, RaycastHit2D> best;
  auto keep = [&best](const RaycastHit2D& h) {
    auto it = best.find(h.collider);
    // A concave collider is several triangles; only its nearest hit stays.
    if (it == best.end() || h.distance < it->second.distance) best[h.collider] = h;
  };
  if (Physics2D::queriesStartInColliders) {
    Vec2 e{1e-4f, 1e-4f};
    // Box2D's ray cast does not report a polygon or circle that the ray starts in, so this point
    // test finds those.
    QueryBox(origin - e, origin + e, [&](b2Fixture* f) {
      if (Passes(f, layerMask) && f->TestPoint(ToB2(origin))) keep({ColliderOf(f), origin, -dir, 0, 0});
    });
  }
  // Box2D needs a ray with some length; without one only the start test above counts.
  if (len > 1e-6f && dir.SqrLength() > 0) {
    struct CB : b2RayCastCallback {
      std::function<void(const RaycastHit2D&)> add;
      int mask = 0;
      float len = 0;
      float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        // -1 makes Box2D skip this fixture; the 1 below keeps the ray at full length so that
        // farther colliders are found too.
        if (!Passes(f, mask)) return -1;
        // A hit at fraction 0.25 of an 8 unit ray has distance 2.
        add({ColliderOf(f), FromB2(p), FromB2(n), fraction * len, fraction});
        return 1;
      }
    } cb;
    cb.add = keep;
    cb.mask = layerMask;
    cb.len = len;
    PhysicsSystem::Get().world().RayCast(&cb, ToB2(origin), ToB2(origin + dir * len));
  }
  std::vector<RaycastHit2D> hits;
  for (auto& [c, h] : best) hits.push_back(h);
  // The map has no useful order, so equal distances are settled by instance id.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->instanceId() < b.collider->instanceId();
  });
  return hits;
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

Vec2 Physics2D::gravity() { return FromB2(PhysicsSystem::Get().world().GetGravity()); }

void Physics2D::SetGravity(Vec2 g) {
  b2World& w = PhysicsSystem::Get().world();
  w.SetGravity(ToB2(g));
  // Sleeping bodies are not moved by gravity until something wakes them.
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Cast(origin, direction, distance, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  PhysicsSystem::Get().SyncTransforms();
  std::vector<Collider2D*> out;
  b2CircleShape circle;
  circle.m_p = ToB2(point);
  circle.m_radius = std::max(radius, 0.f);
  b2Transform identity;
  identity.SetIdentity();
  Vec2 r{circle.m_radius, circle.m_radius};
  // The box only preselects; b2TestOverlap decides on the true shapes.
  QueryBox(point - r, point + r, [&](b2Fixture* f) {
    if (!Passes(f, layerMask)) return;
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
        AddUnique(out, ColliderOf(f));
        return;
      }
  });
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
  std::vector<Collider2D*> all = OverlapCircleAll(point, radius, layerMask);
  // First in Box2D's search order, not the nearest.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  PhysicsSystem::Get().SyncTransforms();
  std::vector<Collider2D*> out;
  // Only gives the search box some area; TestPoint decides, and it is false for edge shapes.
  Vec2 e{1e-4f, 1e-4f};
  QueryBox(point - e, point + e, [&](b2Fixture* f) {
    if (Passes(f, layerMask) && f->TestPoint(ToB2(point))) AddUnique(out, ColliderOf(f));
  });
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsSystem::Get().SetIgnoreLayers(a, b, ignore); }

// False for layers outside 0 to 31, which LayersCollide lets collide with everything.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsSystem::Get().LayersCollide(a, b); }

void Physics2D::SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }

void Physics2D::ResetSettings() {
  PhysicsSystem& ps = PhysicsSystem::Get();
  ps.world().SetGravity(ToB2(kDefaultGravity));
  ps.ResetLayers();
  queriesHitTriggers = true;
  queriesStartInColliders = true;
}

}  // namespace tv
