#pragma once
// A camera: orthographic (half height `orthographicSize`) or perspective (vertical field of view
// `fieldOfView` in degrees), looking along its transform's forward (+Z) with its up as screen up.
// Screen points are pixels with the origin at the bottom-left of the screen; viewport points are
// normalised to the camera's viewport rectangle `rect`; the z of a screen or viewport point is
// the distance in front of the camera along its forward.
#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/Ray.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's projection at one moment; what renderers use to place their items on screen.
struct CameraView {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  Quaternion inverseRotation{1, 0, 0, 0};
  bool orthographic = false;
  float orthographicSize = 5;
  float tanHalfFov = 0.57735f;
  float aspect = 1;
  float nearClip = 0.3f, farClip = 1000;
  Rect pixelRect{0, 0, 720, 1280};
  int cullingMask = -1;

  // Camera space, z forward.
  Vector3 ToView(const Vector3& world) const { return inverseRotation * (world - position); }
  // Pixels, z = depth.
  Vector3 ViewToScreen(const Vector3& q) const {
    float vx, vy;
    if (orthographic) {
      vx = q.x / (2 * orthographicSize * aspect) + 0.5f;
      vy = q.y / (2 * orthographicSize) + 0.5f;
    } else {
      float z = q.z;
      if (std::fabs(z) < 1e-6f) z = z < 0 ? -1e-6f : 1e-6f;
      vx = q.x / (2 * z * tanHalfFov * aspect) + 0.5f;
      vy = q.y / (2 * z * tanHalfFov) + 0.5f;
    }
    return {pixelRect.x + vx * pixelRect.width, pixelRect.y + vy * pixelRect.height, q.z};
  }
  Vector3 WorldToScreen(const Vector3& world) const { return ViewToScreen(ToView(world)); }
  Vector3 ScreenToWorld(const Vector3& screen) const;
  // Screen pixels per world unit at a depth (orthographic: the same at every depth).
  float PixelsPerUnit(float depth) const;
  bool Sees(int layer) const { return (cullingMask & (1 << (layer & 31))) != 0; }
};

class Camera : public Behaviour {
 public:
  COMPONENT_KIND(Camera, Behaviour, kKindCamera)
  COMPONENT_CLONEABLE(Camera)
  Camera() = default;
  Camera(const Camera& o);
  ~Camera() override;

  // The first enabled camera (on an active object) tagged "MainCamera"; nullptr when none.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};  // normalised viewport rectangle
  float depth = 0;        // cameras draw in ascending depth
  int cullingMask = -1;   // bit per object layer
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  // Viewport in screen pixels for the current screen size.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // A ray from the near plane through the screen point (z of the point is ignored).
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  CameraView View() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
