/*
 * Keeps a tree of placements that stores local values only: world values are computed on request
 * by walking up the parents, and world setters convert into the parent's space before calling the
 * local ones. Setters stamp the transform from one shared counter, and version() takes the newest
 * stamp along the ancestor chain. Parent and child hold plain pointers to each other without
 * owning, so relinking and destruction must update both sides.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"

namespace engine {

Transform::Transform() = default;

Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

Transform::~Transform() {
  // Detach from the parent's child list; children are destroyed by the engine with their object,
  // last child first, so the search runs from the end.
  if (parent_) {
    auto& c = parent_->children_;
    auto it = std::find(c.rbegin(), c.rend(), this);
    // base() of a reverse iterator points one past its element, so stepping on by one first gives
    // the forward iterator to this entry.
    if (it != c.rend()) c.erase(std::next(it).base());
    parent_ = nullptr;
  }
  // Children that outlive this object become roots instead of keeping a dangling parent.
  for (Transform* ch : children_) ch->parent_ = nullptr;
}

uint64_t Transform::version() const {
  uint64_t v = localVersion_;
  // With an own stamp of 7 and a parent's of 12 the result is 12. A later change to either gets a
  // number above both, so the result rises.
  for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->localVersion_);
  return v;
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Products of quaternions drift from unit length through rounding; normalizing here stops that
  // from building up over repeated turns.
  localRotation_ = glm::normalize(q);
  MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkChanged();
}
Vector3 Transform::localEulerAngles() const { return Quat::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(Quat::Euler(d)); }

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4x4(1.0f), localScale_);
  // The parent's matrix stands on the left, so a point passes through the local scale, rotation
  // and translation first and then through each ancestor's.
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the parent's inverse goes on the left to solve for local.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quat::Euler(d)); }

// Multiplies the scales axis by axis and ignores rotations, so under a rotated parent with uneven
// scale the result is only approximate. Scales (3, 1, 1) under (2, 1, 1) give (6, 1, 1).
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 local = localPosition_ + localRotation_ * (localScale_ * p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

// An axis with divisor 0 yields 0, which keeps infinities and NaN out of positions and scales when
// something is scaled flat.
static Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
  return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // The recursion undoes the root first and works down to this transform, the reverse of
  // TransformPoint.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 local = localRotation_ * (localScale_ * v);
  return parent_ ? parent_->TransformVector(local) : local;
}

// A local delta is turned by the world rotation but not scaled, so the distance moved in the world
// equals the delta's length.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
  if (worldSpace)
    SetPosition(position() + delta);
  else
    SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
  Quaternion q = Quat::Euler(eulerDegrees);
  // Multiplying on the left turns about the world's axes, on the right about the transform's own.
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  SetPosition(Quat::RotateAround(position(), point, q));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 d = worldPoint - position();
  // A target this close gives no usable direction, so the rotation stays as it is.
  if (glm::length(d) < 1e-6f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  // World values have to be read through the old parent, before the links change.
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  // Also read before relinking, since PropagateActive below needs the state from before the move.
  bool wasActive = gameObject() ? gameObject()->activeInHierarchy() : true;
  bool wasRoot = parent_ == nullptr;
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++hierarchyCounter_;
  SceneShape::Changed();
  if (worldPositionStays) {
    // The fields are written directly rather than through the setters, so OnTransformChanged runs
    // once, after parent and placement are all in place.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // A world scale of 6 under a parent scale of 2 becomes a local 3.
    localScale_ = SafeDivide(ws, ps);
  }
  // Needed even when the local values are kept, because the world placement now follows another
  // parent.
  MarkChanged();
  if (GameObject* go = gameObject()) {
    // The engine hears of it only when the object becomes a root or stops being one, not on a move
    // between two parents.
    if (wasRoot != (parent_ == nullptr) && go->engine()) go->engine()->OnRootChanged(go, parent_ == nullptr);
    go->PropagateActive(wasActive);
  }
  OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
  // Roots have no sibling list here, so they report 0.
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  // The index counts positions after the removal: in [A, B, C], moving A to 1 gives [B, A, C].
  // Values out of range go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
  SceneShape::Changed();
  MarkChanged();
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// The size is one too many once this entry is removed; the clamp brings it to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

Transform* Transform::Find(const std::string& path) const {
  if (path.empty()) return nullptr;
  const Transform* cur = this;
  size_t start = 0;
  while (cur) {
    size_t slash = path.find('/', start);
    // For "A/B" the parts are "A" and then, with start at 2, "B".
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* ch : cur->children_)
      if (ch->gameObject() && ch->gameObject()->name() == part && !ch->gameObject()->IsDestroyed()) {
        // The first match wins and the search never backs up: if the first of two children named
        // "A" lacks "B", "A/B" gives nullptr even when the second has it.
        next = ch;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace engine
