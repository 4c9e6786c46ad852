#pragma once
// Placement of a GameObject in its parent: local position, rotation and scale, with world values
// derived through the parent chain. Every GameObject has exactly one Transform (or a subclass).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;
  // Copies the local placement only; parent and children are set by Instantiate.
  Transform(const Transform& o);
  virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

  // Local placement.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // World placement.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const;  // +Z
  Vector3 right() const;    // +X
  Vector3 up() const;       // +Y

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;  // rotation and scale

  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // worldPositionStays: keep the world placement (true) or keep the local values (false).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // Child by name, or by a path of names "A/B/C"; nullptr when absent. Inactive children count.
  Transform* Find(const std::string& path) const;
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;  // true for itself too

  // Bumped whenever this transform or an ancestor changes, so caches can check cheaply.
  uint64_t version() const;
  // The newest version of any transform: while it stays the same, no transform changed.
  static uint64_t LatestVersion() { return versionCounter_; }
  // Counts parent changes of every transform: while it stays the same, every ancestor chain does.
  static uint64_t HierarchyVersion() { return hierarchyCounter_; }

 protected:
  virtual void OnTransformChanged() {}
  virtual void OnParentChanged() {}

 private:
  void MarkChanged() {
    localVersion_ = ++versionCounter_;
    OnTransformChanged();
  }
  // One counter for every transform, so a version taken anywhere is newer than every earlier one
  // (version() compares against ancestors). Transforms change on the engine's thread only, so a
  // plain counter serves.
  static inline uint64_t versionCounter_ = 1;
  static inline uint64_t hierarchyCounter_ = 0;
  // A move writes the position and the version: kept side by side, near the start.
  Vector3 localPosition_{0, 0, 0};
  uint64_t localVersion_ = 1;
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
