/*
 * Checks that a camera converts between world, viewport and screen coordinates consistently, casts
 * rays through the right pixel, and is found as the main camera only while usable. The projection
 * tests first create an Engine and fix the screen at 720 x 1280, since the expected pixel values
 * follow from that size. They then build a camera on its own GameObject and compare its answers
 * with hand-computed values or with the inverse conversion. The last test needs no screen size, as
 * it looks only at tag, enabled and active state.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Compares per component, so eps bounds the error on an axis and not the distance. A failure is
// reported at these lines, not at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The GameObject holds the camera, so the returned pointer is good only until that object is
// destroyed. Angles are in degrees, and viewport is in fractions of the screen with its origin at
// the bottom left.
Camera* MakeCamera(bool ortho, const Vector3& pos, const Vector3& euler, Rect viewport = {0, 0, 1, 1}) {
  auto* go = GameObject::Create("Cam");
  go->transform()->SetPosition(pos);
  go->transform()->SetEulerAngles(euler);
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = ortho;
  cam->rect = viewport;
  return cam;
}

TEST(Camera, TopDownOrthographicMapsWorldAxesToScreen) {
  Engine eng;
  Input::Get().SetScreenSize({720, 1280});
  // The match's vertical set-up: at (0, 10, 0) looking straight down; screen up is world +Z.
  Camera* cam = MakeCamera(true, {0, 10, 0}, {90, 0, 0});
  // Half the visible height: 10 units over 1280 px gives the 128 px per unit used below. The z of
  // 10 is the distance from the camera at y = 10 down to the plane y = 0.
  cam->orthographicSize = 5;
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {360, 640, 10});
  ExpectNear(cam->WorldToScreenPoint({1, 0, 0}), {360 + 128, 640, 10});
  ExpectNear(cam->WorldToScreenPoint({0, 0, 1}), {360, 640 + 128, 10});
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-360.0f / 128, 0, -5});
  // Five units up is exactly the half height, so the point falls on the top edge, viewport y = 1.
  ExpectNear(cam->WorldToViewportPoint({0, 0, 5}), {0.5f, 1.0f, 10});
}

TEST(Camera, WorldScreenWorldRoundTrips) {
  Engine eng;
  Input::Get().SetScreenSize({720, 1280});
  struct Case {
    bool ortho;
    Vector3 pos, euler;
    Rect viewport;
  };
  const Case cases[] = {
      {true, {0, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}},
      {true, {2, 3, -10}, {10, 20, 30}, {0.5f, 0, 0.5f, 1}},
      {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {false, {1, 8, -6}, {45, 15, 5}, {0, 0.5f, 1, 0.5f}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 0.5f}, {-3, 1, 4}};
  for (const auto& c : cases) {
    Camera* cam = MakeCamera(c.ortho, c.pos, c.euler, c.viewport);
    cam->fieldOfView = 50;
    for (const auto& p : points) {
      SCOPED_TRACE(testing::Message() << "ortho=" << c.ortho << " point " << p.x << "," << p.y << "," << p.z);
      Vector3 s = cam->WorldToScreenPoint(p);
      // The way back needs the depth in z, so a point behind the camera would make the round trip
      // meaningless.
      ASSERT_GT(s.z, 0);
      ExpectNear(cam->ScreenToWorldPoint(s), p);
      Vector3 v = cam->WorldToViewportPoint(p);
      ExpectNear(cam->ViewportToWorldPoint(v), p);
      ExpectNear(cam->ScreenToViewportPoint(s), v);
      // Looser tolerance because the result is in pixels: scaling by up to 1280 also scales the
      // rounding error of the viewport value.
      ExpectNear(cam->ViewportToScreenPoint(v), s, 1e-2f);
    }
    GameObject::DestroyImmediate(cam->gameObject());
  }
}

TEST(Camera, ViewportRectPlacesTheCentreInItsHalf) {
  Engine eng;
  Input::Get().SetScreenSize({720, 1280});
  // Two seat cameras splitting the screen, as a split-screen duel does.
  Camera* bottom = MakeCamera(true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 0.5f});
  // The lower half spans rows 0 to 640, so its centre is at y = 320, while x stays at 720 / 2.
  ExpectNear(bottom->WorldToScreenPoint({0, 0, 0}), {360, 320, 10});
  EXPECT_FLOAT_EQ(bottom->aspect(), 720.0f / 640.0f);
  EXPECT_EQ(bottom->pixelHeight(), 640);
}

TEST(Camera, RaysPassThroughTheScreenPoint) {
  Engine eng;
  Input::Get().SetScreenSize({720, 1280});
  Camera* persp = MakeCamera(false, {0, 10, -10}, {45, 0, 0});
  Camera* ortho = MakeCamera(true, {0, 10, 0}, {90, 0, 0});
  const Vector3 target{1.5f, 0, 2};
  for (Camera* cam : {persp, ortho}) {
    Vector3 s = cam->WorldToScreenPoint(target);
    Ray ray = cam->ScreenPointToRay(s);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The point lies on the ray, in front of its origin.
    Vector3 to = target - ray.origin;
    // With a unit direction the dot product is the distance along the ray, and what is left after
    // removing it is the perpendicular miss.
    float along = glm::dot(to, ray.direction);
    EXPECT_GT(along, 0);
    EXPECT_LT(glm::length(to - ray.direction * along), 1e-3f);
  }
  // The orthographic ray runs along the camera's forward (straight down) and starts on the near plane.
  Ray down = ortho->ScreenPointToRay({100, 200, 0});
  ExpectNear(down.direction, {0, -1, 0}, 1e-5f);
  EXPECT_NEAR(down.origin.y, 10 - ortho->nearClipPlane, 1e-4f);
  // The perspective ray through the centre is the forward.
  ExpectNear(persp->ScreenPointToRay({360, 640, 0}).direction, persp->transform()->forward(), 1e-5f);
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
  Engine eng;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
  Camera* scene = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
  // Two enabled cameras exist, yet neither is tagged: there is no fallback to an untagged one.
  EXPECT_EQ(Camera::main(), nullptr);
  scene->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), scene);
  scene->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{ui});
  scene->SetEnabled(true);
  scene->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  scene->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), scene);
  // The scene pointer dangles from here on, so only the lookup is checked.
  GameObject::DestroyImmediate(scene->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
