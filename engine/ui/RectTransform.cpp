/*
 * Turns anchored values into the Transform's local position and back. A setter first calls
 * SyncFromLocal, to take in a move made through the Transform, then changes its value and calls
 * ApplyPlacement, which writes the local position and hands a changed rectangle down to the
 * children. lastWritten_ tells outside moves from own writes, and lastRect_ is what children read
 * as their parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

// With the default values and no parent this is (-50, -50, 100, 100).
RectTransform::RectTransform() { lastRect_ = rect(); }
// The getter syncs the source first, and lastWritten_ is copied after it because members
// initialise in declaration order; keep the two declared that way round. placedIn_ stays null, so
// a parent given later counts as new.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchoredPosition_(o.anchoredPosition()),
      lastWritten_(o.lastWritten_) {
  lastRect_ = rect();  // without a parent until it is placed under one
}
RectTransform::~RectTransform() = default;

std::unique_ptr<Transform> RectTransform::CloneTransform() const { return std::make_unique<RectTransform>(*this); }
std::unique_ptr<Transform> RectTransform::Make() { return std::make_unique<RectTransform>(); }

RectTransform* RectTransform::CreateObject(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name, Make(), parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->ApplyPlacement();
  return rt;
}

RectTransform* RectTransform::Of(const GameObject* object) { return object ? Of(object->transform()) : nullptr; }

Rect RectTransform::parentRect() const {
  // The parent's rectangle as its last placement left it: every change it depends on (its own
  // values, its parent's rectangle, its parent) goes through ApplyPlacement, which keeps it.
  if (const RectTransform* p = Of(parent())) return p->lastRect_;
  return {};
}

Vector2 RectTransform::ReferencePoint(const Rect& pr) const {
  // The pivot picks the point between the anchors. With a parent x of -100 and width 200, anchors
  // 0.25 and 0.75 and pivot 0, the result is x = -50.
  Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // A parent width of 200, anchors 0 to 1 and a sizeDelta of -20 give 180. Equal anchors leave
  // sizeDelta alone as the size.
  Vector2 size = Vector2(pr.width, pr.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SyncFromLocal() const {
  const Vector3& lp = localPosition();
  Vector2 cur(lp.x, lp.y);
  // Exact comparison works because ApplyPlacement records the same values it hands to
  // SetLocalPosition.
  if (cur == lastWritten_) return;
  anchoredPosition_ = cur - ReferencePoint(parentRect());
  lastWritten_ = cur;
}

void RectTransform::ApplyPlacement() {
  Vector2 ref = ReferencePoint(parentRect());
  Vector3 lp = localPosition();
  lp.x = ref.x + anchoredPosition_.x;
  lp.y = ref.y + anchoredPosition_.y;
  lastWritten_ = {lp.x, lp.y};
  if (lp != localPosition()) {
    // While this is set, OnTransformChanged returns at once and does not examine the write as an
    // outside move.
    writing_ = true;
    SetLocalPosition(lp);
    writing_ = false;
  }
  Rect r = rect();
  // A pure move leaves rect() unchanged, since it is relative to the pivot, so the children need
  // no work. lastRect_ must be stored before they are placed, because they read it through
  // parentRect.
  if (!(r == lastRect_)) {
    lastRect_ = r;
    PropagateToChildren();
  }
}

void RectTransform::PropagateToChildren() {
  for (Transform* c : children())
    if (RectTransform* rc = Of(c)) {
      // Without the sync, a child moved through its Transform would be put back at its old
      // anchored place.
      rc->SyncFromLocal();
      rc->ApplyPlacement();
    }
}

void RectTransform::OnTransformChanged() {
  if (writing_) return;
  // A new parent is seen here first: SetParent reports the change before it runs the enable
  // handlers, and those may read the children's rectangles, which read this one's.
  if (parent() != placedIn_)
    PlaceInNewParent();
  else
    SyncFromLocal();
}

void RectTransform::OnParentChanged() {
  // Does nothing when OnTransformChanged has already placed the object under this parent.
  if (parent() != placedIn_) PlaceInNewParent();
}

void RectTransform::PlaceInNewParent() {
  // Kept local values (a move with worldPositionStays false, or Instantiate under a parent) keep
  // the anchored values and place them in the new parent; a kept world placement already changed
  // the local position, which the anchored position then follows.
  placedIn_ = parent();
  const Vector3& lp = localPosition();
  if (Vector2(lp.x, lp.y) != lastWritten_) SyncFromLocal();
  // This value differs from any ordinary rect(), so ApplyPlacement reaches the children even when
  // the size comes out the same.
  lastRect_ = Rect(1e30f, 0, 0, 0);  // the parent's size may differ: refresh the subtree
  ApplyPlacement();
}

// Like the other anchor and pivot setters, this keeps anchoredPosition_ and sizeDelta_, so the
// rectangle itself may move or change size.
void RectTransform::SetAnchorMin(const Vector2& v) {
  SyncFromLocal();
  anchorMin_ = v;
  ApplyPlacement();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
  SyncFromLocal();
  anchorMax_ = v;
  ApplyPlacement();
}
void RectTransform::SetAnchors(const Vector2& mn, const Vector2& mx) {
  SyncFromLocal();
  anchorMin_ = mn;
  anchorMax_ = mx;
  ApplyPlacement();
}
void RectTransform::SetPivot(const Vector2& v) {
  SyncFromLocal();
  pivot_ = v;
  ApplyPlacement();
}
Vector2 RectTransform::anchoredPosition() const {
  SyncFromLocal();
  return anchoredPosition_;
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
  SyncFromLocal();
  anchoredPosition_ = v;
  ApplyPlacement();
}
Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  SyncFromLocal();
  anchoredPosition_ = {v.x, v.y};
  Vector3 lp = localPosition();
  // z is written here because ApplyPlacement computes only x and y and keeps the z it finds.
  if (lp.z != v.z) {
    lp.z = v.z;
    writing_ = true;
    SetLocalPosition(lp);
    writing_ = false;
  }
  ApplyPlacement();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
  SyncFromLocal();
  sizeDelta_ = v;
  ApplyPlacement();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& v) {
  SyncFromLocal();
  // Moves the lower-left corner and leaves the upper-right one in place. With sizeDelta 100, pivot
  // 0.5 and anchored position 0, offsetMin is -50; setting -30 gives offset 20, sizeDelta 80 and
  // position 10, and offsetMax is still 50.
  Vector2 offset = v - (anchoredPosition_ - sizeDelta_ * pivot_);
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vector2(1, 1) - pivot_);
  ApplyPlacement();
}
void RectTransform::SetOffsetMax(const Vector2& v) {
  SyncFromLocal();
  Vector2 offset = v - (anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_));
  sizeDelta_ += offset;
  anchoredPosition_ += offset * pivot_;
  ApplyPlacement();
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
  Rect r = rect();
  c[0] = {r.x, r.y, 0};
  c[1] = {r.x, r.y + r.height, 0};
  c[2] = {r.x + r.width, r.y + r.height, 0};
  c[3] = {r.x + r.width, r.y, 0};
}
void RectTransform::GetWorldCorners(Vector3 c[4]) const {
  GetLocalCorners(c);
  Matrix4x4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) c[i] = Vector3(m * Vector4(c[i], 1));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  SyncFromLocal();
  int i = static_cast<int>(axis);
  Rect pr = parentRect();
  float parentSize = i == 0 ? pr.width : pr.height;
  // Takes off the share the anchors already give: for size 150 in a parent of 200 with an anchor
  // span of 0.5, sizeDelta is 50.
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  ApplyPlacement();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  SyncFromLocal();
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float a = end ? 1.0f : 0.0f;
  anchorMin_[axis] = a;
  anchorMax_[axis] = a;
  sizeDelta_[axis] = size;
  // Both anchors sit on the edge, so the position runs from that edge to the pivot. Inset 10, size
  // 40 and pivot 0.5 give 30 from the left or bottom and -30 from the right or top.
  anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  ApplyPlacement();
}

}  // namespace engine
