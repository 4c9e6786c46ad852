/*
 * Keeps a process-wide list of enabled cameras and converts points between screen, viewport and
 * world. OnEnable and OnDisable maintain the list, which main() and allCameras() filter down to
 * the current engine. The world conversions go through View(), which takes a snapshot of the
 * transform, the lens and the pixel rectangle; CameraView then does the arithmetic, so a snapshot
 * does not follow later changes to the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderService.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cams;
  return cams;
}
void Forget(Camera* c) {
  auto& v = Enabled();
  v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

// Inverse of ViewToScreen followed by the camera's transform. With size 5 and aspect 0.5, the
// right edge (vx = 1) gives q.x = 0.5 * 2 * 5 * 0.5 = 2.5. A rectangle without width or height
// counts as its middle, which avoids dividing by zero.
Vector3 CameraView::ScreenToWorld(const Vector3& s) const {
  float vx = pixelRect.width != 0 ? (s.x - pixelRect.x) / pixelRect.width : 0.5f;
  float vy = pixelRect.height != 0 ? (s.y - pixelRect.y) / pixelRect.height : 0.5f;
  float z = s.z;
  Vector3 q;
  if (orthographic) {
    q = {(vx - 0.5f) * 2 * orthographicSize * aspect, (vy - 0.5f) * 2 * orthographicSize, z};
  } else {
    q = {(vx - 0.5f) * 2 * z * tanHalfFov * aspect, (vy - 0.5f) * 2 * z * tanHalfFov, z};
  }
  return position + rotation * q;
}

// For a height of 1280 and orthographic size 5 this is 1280 / 10 = 128. In perspective it shrinks
// with depth, and 0 is returned at or behind the camera.
float CameraView::PixelsPerUnit(float depth) const {
  if (orthographic) return orthographicSize > 0 ? pixelRect.height / (2 * orthographicSize) : 0;
  if (depth <= 1e-6f) return 0;
  return pixelRect.height / (2 * depth * tanHalfFov);
}

// Copies the settings but does not enter the copy in the enabled list; its own OnEnable does that.
Camera::Camera(const Camera& o)
    : Behaviour(o),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      rect(o.rect),
      depth(o.depth),
      cullingMask(o.cullingMask),
      clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor) {}

// The list holds raw pointers, so a destroyed camera must leave it even if OnDisable did not run.
Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
  RenderService::Get();  // a camera means frames are drawn
  // Removing first prevents a duplicate entry and moves a re-enabled camera to the end.
  Forget(this);
  Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->gameObject() && c->gameObject()->engine() == Engine::Current() && c->isActiveAndEnabled() &&
        c->gameObject()->CompareTag("MainCamera"))
      return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Enabled())
    if (c->gameObject() && c->gameObject()->engine() == Engine::Current() && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

Rect Camera::pixelRect() const {
  Vector2Int s = Engine::Current() ? Input::Get().screenSize() : Vector2Int(720, 1280);
  // Both edges are clamped before the size is taken, so the viewport is cut at the screen: x 0.5
  // with width 1 on 720 pixels gives x 360, width 360.
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * s.x, y0 * s.y, std::max(0.0f, x1 - x0) * s.x, std::max(0.0f, y1 - y0) * s.y};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

CameraView Camera::View() const {
  CameraView v;
  if (Transform* t = transform()) {
    v.position = t->position();
    v.rotation = t->rotation();
  }
  v.inverseRotation = glm::inverse(v.rotation);
  v.orthographic = orthographic;
  v.orthographicSize = orthographicSize;
  // The clamp keeps the half angle above 0 and below 90 degrees, where the tangent is positive and
  // finite.
  v.tanHalfFov = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
  v.pixelRect = pixelRect();
  v.aspect = v.pixelRect.height > 0 ? v.pixelRect.width / v.pixelRect.height : 1.0f;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.cullingMask = cullingMask;
  return v;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return View().WorldToScreen(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return View().ScreenToWorld(screen); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect r = pixelRect();
  return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  CameraView v = View();
  Vector3 origin = v.ScreenToWorld({screen.x, screen.y, v.nearClip});
  if (v.orthographic) return Ray(origin, v.rotation * Vector3(0, 0, 1));
  // A second point one unit deeper on the same pixel gives the direction, which in perspective
  // differs from pixel to pixel.
  Vector3 farPoint = v.ScreenToWorld({screen.x, screen.y, v.nearClip + 1.0f});
  return Ray(origin, farPoint - origin);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  return ScreenPointToRay(ViewportToScreenPoint(viewport));
}

}  // namespace engine
