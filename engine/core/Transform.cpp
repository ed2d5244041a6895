/*
 * Keeps one node's local pose, its place in the tree and, for rects, its anchored layout. Setters
 * store a local value and call MarkDirty, which flags the subtree; the world matrix is rebuilt
 * only when localToWorld is next read, parents first. World-space setters convert through the
 * parent and end in the local setters. SetParent keeps the parent's child list, or the World's
 * root list, in step with parent_.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tv {

// Parent, children, cached matrix and version are left at their defaults, so a copy starts
// detached, childless and dirty; whoever copies a tree must link it up again.
Transform::Transform(const Transform& o)
    : Component(o), position_(o.position_), euler_(o.euler_), scale_(o.scale_), isRect_(o.isRect_),
      anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_), sizeDelta_(o.sizeDelta_),
      anchored_(o.anchored_) {}

Transform* Transform::GetChild(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

// A root has no parent list to search, so its index is its place among the World's roots.
int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = nullptr;
  std::vector<Transform*> rootsAsTransforms;
  if (parent_) {
    list = &parent_->children_;
  } else {
    for (GameObject* g : World::Get().roots()) rootsAsTransforms.push_back(g->transform());
    list = &rootsAsTransforms;
  }
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i] == this) return static_cast<int>(i);
  return 0;
}

// The index counts positions after this child has been taken out: in [A, B, C], moving A to 1
// gives [B, A, C]. Roots are left where they are.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  auto it = std::find(v.begin(), v.end(), this);
  if (it == v.end()) return;
  v.erase(it);
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
  // Order is part of no matrix, so nothing is marked dirty; only the parent's version shows the
  // change.
  ++parent_->version_;
}

// The full size is one past the last valid place once this child is removed; the clamp brings it
// back.
void Transform::SetAsLastSibling() { if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size())); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty segments are skipped, so "a//b" equals "a/b" and an empty path returns this transform.
    // The first child with the name is taken, with no second try if the rest of the path fails
    // below it.
    if (!part.empty()) {
      const Transform* next = nullptr;
      for (Transform* c : cur->children_)
        if (c->gameObject()->name() == part) { next = c; break; }
      cur = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

std::string Transform::Path() const {
  std::string p = gameObject()->name();
  for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject()->name() + "/" + p;
  return p;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  GameObject* go = gameObject();
  bool wasActive = go->activeInHierarchy();
  // The world pose must be read before the parent changes, since it is computed through the old
  // chain.
  Vec3 wp = position(), we = eulerAngles(), ws = lossyScale();
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  } else {
    World::Get().RemoveRoot(go);
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  else World::Get().AddRoot(go);
  MarkDirty();
  go->RefreshActiveInHierarchy();
  // Without this the local fields stay as they are, so the node jumps to the same offset under its
  // new parent.
  if (worldPositionStays) {
    SetPosition(wp);
    SetEulerAngles(we);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // A world scale of 2 under a parent of scale 4 becomes 0.5 locally. A parent scale near zero
    // cannot be divided out, so the world value is kept.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  bool nowActive = go->activeInHierarchy();
  // Runs last, so activation handlers see the final parent and pose; nothing is announced while
  // the World is constructing.
  if (wasActive != nowActive && !World::Get().constructing()) go->ActivationChanged(nowActive);
}

Vec2 Transform::ParentSize() const {
  if (parent_ && parent_->isRect_) return parent_->size();
  return {0, 0};
}

// The pivot picks a point between the two anchors, which is then measured from the parent's pivot.
// In a 200 x 100 parent with a centred pivot, both anchors at (1, 1) give (-100, -50) + (200, 100)
// = (100, 50).
Vec2 Transform::AnchorReference() const {
  Vec2 ps = ParentSize();
  Vec2 ppivot = parent_ && parent_->isRect_ ? parent_->pivot_ : Vec2{0.5f, 0.5f};
  Vec2 parentMin = -(ppivot * ps);
  Vec2 a{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return parentMin + a * ps;
}

Vec3 Transform::localPosition() const {
  if (!isRect_) return position_;
  Vec2 p = AnchorReference() + anchored_;
  return {p.x, p.y, position_.z};
}

// Inverts localPosition for a rect by storing the offset from the anchor reference; position_ is
// still written because z lives there.
void Transform::SetLocalPosition(Vec3 p) {
  if (isRect_) anchored_ = p.xy() - AnchorReference();
  position_ = p;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) { euler_ = e; MarkDirty(); }
void Transform::SetLocalScale(Vec3 s) { scale_ = s; MarkDirty(); }

Vec3 Transform::position() const { return localToWorld().MultiplyPoint({0, 0, 0}); }

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->worldToLocal().MultiplyPoint(p) : p);
}

Vec3 Transform::eulerAngles() const {
  Vec3 e = euler_;
  for (const Transform* t = parent_; t; t = t->parent_) e += t->euler_;
  return {WrapAngle(e.x), WrapAngle(e.y), WrapAngle(e.z)};
}

// Relies on eulerAngles being a plain sum: for 90 in the world under a parent at 30, the local
// angle is 60.
void Transform::SetEulerAngles(Vec3 e) {
  Vec3 pe = parent_ ? parent_->eulerAngles() : Vec3{};
  SetLocalEulerAngles(e - pe);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = scale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = s * t->scale_;
  return s;
}

void Transform::Translate(Vec3 d) { SetPosition(position() + d); }
void Transform::Rotate(Vec3 d) { SetLocalEulerAngles(euler_ + d); }

// The recursion cleans every dirty ancestor before using it, so a clean transform has only clean
// ancestors. MarkDirty depends on that.
const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = Mat4::TRS(localPosition(), euler_, scale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

// Reaches the whole subtree, because children take both their matrix and their anchor reference
// from the parent.
void Transform::MarkDirty() {
  ++version_;
  if (dirty_) {
    // Descendants of a dirty transform are dirty already; still bump their versions.
    for (Transform* c : children_) c->MarkDirty();
    return;
  }
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetIsRect(bool r) {
  if (r == isRect_) return;
  // Read under the old rule and written back under the new one, so switching the mode does not
  // move the node.
  Vec3 lp = localPosition();
  isRect_ = r;
  SetLocalPosition(lp);
}

void Transform::SetAnchorMin(Vec2 a) { anchorMin_ = a; MarkDirty(); }
void Transform::SetAnchorMax(Vec2 a) { anchorMax_ = a; MarkDirty(); }
void Transform::SetAnchors(Vec2 mn, Vec2 mx) { anchorMin_ = mn; anchorMax_ = mx; MarkDirty(); }
void Transform::SetPivot(Vec2 p) { pivot_ = p; MarkDirty(); }
void Transform::SetSizeDelta(Vec2 s) { sizeDelta_ = s; MarkDirty(); }
void Transform::SetAnchoredPosition(Vec2 p) { anchored_ = p; MarkDirty(); }

// Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give a width of 180, and a centred pivot
// puts x at -90.
Rect Transform::rect() const {
  if (!isRect_) return {};
  Vec2 ps = ParentSize();
  Vec2 sz = (anchorMax_ - anchorMin_) * ps + sizeDelta_;
  return {-pivot_.x * sz.x, -pivot_.y * sz.y, sz.x, sz.y};
}

void Transform::SetSize(Vec2 s) { SetSizeDelta(s - (anchorMax_ - anchorMin_) * ParentSize()); }

void Transform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = TransformPoint({r.x, r.y, 0});
  out[1] = TransformPoint({r.x, r.y + r.height, 0});
  out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

bool Transform::ContainsWorldPoint(Vec3 world) const {
  Vec3 l = InverseTransformPoint(world);
  return rect().Contains(l.xy());
}

}  // namespace tv
