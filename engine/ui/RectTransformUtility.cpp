/*
 * Relates screen points to UI rectangles by meeting the ray through a screen point with the plane
 * the rectangle lies in; the local-space conversions and the containment test build on that one
 * intersection. In these calls the given camera is used only for world-space canvases, and
 * UiCameraBridge gets a null camera otherwise. Output points are zeroed first, so they stay zero
 * when a call returns false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCameraBridge.h"

namespace engine {

bool RectTransformUtility::IsWorldSpace(const RectTransform* rect) {
  Canvas* c = rect ? Canvas::Of(rect->gameObject()) : nullptr;
  if (!c) return false;
  // The mode comes from the root canvas, not from the nearest one. Without a rectangle or canvas
  // the answer is false.
  return c->rootCanvas()->renderMode() == RenderMode::WorldSpace;
}

namespace {
bool PlanePoint(const RectTransform* rect, const Vector2& screenPoint, const Camera* cam, Vector3& worldPoint) {
  Vector3 origin, dir;
  UiCameraBridge::ScreenPointToRay(cam, screenPoint, origin, dir);
  Vector3 normal = rect->rotation() * Vector3(0, 0, 1);
  Vector3 planePoint = rect->position();
  float denom = glm::dot(normal, dir);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::fabs(denom) < 1e-6f) return false;
  // From z -10 along (0, 0, 1) to a plane at z 0 with the same normal, t is 10.
  float t = glm::dot(planePoint - origin, normal) / denom;
  worldPoint = origin + dir * t;
  return true;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
  worldPoint = {0, 0, 0};
  if (!rect) return false;
  return PlanePoint(rect, screenPoint, IsWorldSpace(rect) ? cam : nullptr, worldPoint);
}

// Trusts `worldSpace` from the caller and so saves the canvas lookup.
bool RectTransformUtility::ScreenPointToLocalPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, bool worldSpace, Vector2& localPoint) {
  localPoint = {0, 0};
  Vector3 world;
  if (!rect || !PlanePoint(rect, screenPoint, worldSpace ? cam : nullptr, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
  localPoint = {0, 0};
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  // The local point and rect() share one space with the pivot at the origin, so they compare
  // directly; edges count as inside.
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
  Vector3 s = UiCameraBridge::WorldToScreenPoint(cam, worldPoint);
  return {s.x, s.y};
}

}  // namespace engine
