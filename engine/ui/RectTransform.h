#pragma once
// The placement of a UI object inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle (min and max corner); the pivot is the fraction of this rectangle that the
// anchored position places, measured from the reference point the anchors give. The size is the
// anchors' span of the parent plus sizeDelta. The Transform's local position follows from these
// values and is kept in step whenever they or the parent's rectangle change; code that moves the
// object through the Transform (local or world position) moves the anchored position with it.
//
// A RectTransform whose parent is not one (a root, such as a canvas) places itself relative to a
// parent rectangle of size zero at the parent's origin.
#include <memory>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

class RectTransform : public Transform {
 public:
  COMPONENT_KIND(RectTransform, Transform, kKindRectTransform)
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform();
  RectTransform(const RectTransform& o);
  ~RectTransform() override;
  std::unique_ptr<Transform> CloneTransform() const override;

  // For GameObject::Create(name, RectTransform::Make(), parent).
  static std::unique_ptr<Transform> Make();
  // A new object with a RectTransform under `parent`, keeping its local values.
  static RectTransform* CreateObject(const std::string& name, Transform* parent = nullptr);
  // The object's RectTransform, or nullptr when its transform is a plain one.
  static RectTransform* Of(const GameObject* object);
  // The transform as a RectTransform, or nullptr.
  static RectTransform* Of(Transform* t) {
    return t && (t->kinds() & kKindRectTransform) ? static_cast<RectTransform*>(t) : nullptr;
  }
  static const RectTransform* Of(const Transform* t) {
    return t && (t->kinds() & kKindRectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
  }

  const Vector2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  const Vector2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  void SetAnchors(const Vector2& mn, const Vector2& mx);
  const Vector2& pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& v);
  const Vector2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);
  // Lower-left corner relative to the lower-left anchor, and upper-right relative to the
  // upper-right anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 offsetMax() const;
  void SetOffsetMax(const Vector2& v);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  // Makes the size along `axis` equal to `size` keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's rectangle in the parent's local space (zero when the parent is no RectTransform).
  Rect parentRect() const;

  // Recomputes the local position from the anchored values (and the children's, when this
  // rectangle changed). Called by the setters; public for canvases that drive their root.
  void ApplyPlacement();
  void ForceUpdateRectTransforms() { ApplyPlacement(); }

 protected:
  void OnTransformChanged() override;
  void OnParentChanged() override;

 private:
  Vector2 ReferencePoint(const Rect& parent) const;
  void SyncFromLocal() const;
  void PropagateToChildren();
  void PlaceInNewParent();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_{0, 0};
  // The local x/y last written from the anchored values; a different local position means the
  // object was moved through the Transform and the anchored position follows it.
  mutable Vector2 lastWritten_{0, 0};
  Rect lastRect_{};                      // rect() as of the last placement; always current (see parentRect)
  const Transform* placedIn_ = nullptr;  // the parent lastRect_ was placed in
  bool writing_ = false;
};

}  // namespace engine
