/*
 * Decides for each press on a UI element whether it is taken there or falls through to what lies
 * below. The hit filters are const queries: they test the element's own rectangle or polygon
 * first, and the hollow kinds then subtract a hole, so a hole never widens the hit area. Two
 * further behaviours set an image's alpha threshold at start and close a text field's keyboard on
 * a press.
 */
#include "framework/ui/HitAreas.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VertexHelper.h"

namespace Vorn {

using engine::Camera;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;

void GraphicRect::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }

bool GraphicRect::InOwnRect(const Vector2& sp, const Camera* eventCamera) const {
  RectTransform* rt = rectTransform();
  return rt != nullptr && RectTransformUtility::RectangleContainsScreenPoint(rt, sp, eventCamera);
}

bool GraphicRect::IsRaycastLocationValid(const Vector2& sp, const Camera* eventCamera) const {
  return InOwnRect(sp, eventCamera);
}

bool RectHollowGraphicRect::IsRaycastLocationValid(const Vector2& sp, const Camera* eventCamera) const {
  if (!InOwnRect(sp, eventCamera)) return false;
  // The test covers the hole's parents too, so hiding a parent makes the whole rectangle solid
  // again.
  if (Hollow == nullptr || !Hollow->gameObject()->activeInHierarchy()) return true;
  return !RectTransformUtility::RectangleContainsScreenPoint(Hollow, sp, eventCamera);
}

void UIAlphaButton::Start() {
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(0.5f);
}

// A failed lookup is not remembered, so a collider added later is found on the next call.
engine::PolygonCollider2D* UIPolygonButton::Polygon() const {
  if (areaPolygon_ == nullptr) areaPolygon_ = gameObject()->GetComponent<engine::PolygonCollider2D>();
  return areaPolygon_;
}

void UIPolygonButton::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }

bool UIPolygonButton::IsRaycastLocationValid(const Vector2& sp, const Camera* eventCamera) const {
  engine::PolygonCollider2D* polygon = Polygon();
  if (polygon == nullptr) return false;
  engine::Vector3 world(sp.x, sp.y, 0);
  if (eventCamera != nullptr) world = eventCamera->ScreenToWorldPoint(engine::Vector3(sp.x, sp.y, 0));
  return polygon->OverlapPoint(Vector2(world.x, world.y));
}

void InputFieldReactive::Reset() {
  if (m_InputField == nullptr) m_InputField = gameObject()->GetComponent<engine::InputField>();
}

void InputFieldReactive::OnPointerDown(engine::PointerEventData&) {
  if (m_InputField != nullptr && m_InputField->shouldHideMobileInput && m_InputField->keyboardOpen())
    m_InputField->DeactivateInputField();
}

}  // namespace Vorn

namespace Vorn::Main {

bool CircleHollowGraphicRect::IsRaycastLocationValid(const engine::Vector2& sp,
                                                     const engine::Camera* eventCamera) const {
  if (!InOwnRect(sp, eventCamera)) return false;
  if (Radius <= 0) return true;
  engine::RectTransform* space = CircleParent != nullptr ? CircleParent : rectTransform();
  engine::Vector2 local;
  // A point that cannot be converted counts as outside the hole, so the press is kept.
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, sp, eventCamera, local)) return true;
  // Squared lengths spare the root: with Center (0,0) and Radius 50, the point (30,40) gives 2500,
  // which is not greater than 2500, so it falls through.
  engine::Vector2 d = local - Center;
  // A point on the circle lets the press through.
  return d.x * d.x + d.y * d.y > Radius * Radius;
}

}  // namespace Vorn::Main
