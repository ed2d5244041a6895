// Position, rotation and scale in a parent-child hierarchy, with the rectangle
// fields of a user-interface element. The order of children is the drawing order.
//
// Rect transforms keep an anchored position: the pivot's offset from the anchor
// reference point inside the parent's rect. Their local position follows from it,
// so resizing a parent moves anchored children as a layout would.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tv {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& o);

  // Hierarchy
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // "a/b/c" below this transform (active or not); null if missing.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  Transform* root() const;
  std::string Path() const;  // names from the root, "/"-joined

  // Local space
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(Vec3 e);
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s);

  // World space
  Vec3 position() const;
  void SetPosition(Vec3 p);
  // Sum of the chain's Euler angles (exact for the rotations about z a 2D game uses).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 e);
  Vec3 lossyScale() const;
  void Translate(Vec3 delta);  // in world space
  void Rotate(Vec3 eulerDelta);  // local
  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }
  Vec3 TransformVector(Vec3 v) const { return localToWorld().MultiplyVector(v); }
  Vec3 InverseTransformVector(Vec3 v) const { return worldToLocal().MultiplyVector(v); }
  Vec3 up() const { return TransformVector({0, 1, 0}).Normalized(); }
  Vec3 right() const { return TransformVector({1, 0, 0}).Normalized(); }

  // User-interface rectangle
  bool isRect() const { return isRect_; }
  void SetIsRect(bool r);
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return anchored_; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 p);  // keeps the rect where it is, like the editor does not: moves it
  void SetSizeDelta(Vec2 s);
  void SetAnchoredPosition(Vec2 p);
  // The rect in local space (relative to the pivot). Non-rect transforms: zero size.
  Rect rect() const;
  Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
  // Sets the size keeping the anchors (adjusts sizeDelta).
  void SetSize(Vec2 size);
  // The four world-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // True when the world point lies inside this rect (projected on its plane).
  bool ContainsWorldPoint(Vec3 world) const;

  // Bumped whenever this transform's world matrix may have changed.
  uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;  // anchor reference point in parent space, relative to parent pivot

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 position_;  // local position (non-rect), or (unused xy, z) for rects
  Vec3 euler_;
  Vec3 scale_{1, 1, 1};
  bool isRect_ = false;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100}, anchored_;
  mutable Mat4 world_;
  mutable bool dirty_ = true;
  uint32_t version_ = 0;
};

}  // namespace tv
