#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"

using namespace engine;

namespace {

TEST(CatmullRomPath, PassesThroughItsWaypointsAndCurvesBetweenThem) {
  const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  CatmullRomPath path(points, 10);
  ASSERT_EQ(path.samples().size(), 21u);  // two spans of ten pieces
  EXPECT_EQ(path.samples().front(), points[0]);
  EXPECT_EQ(path.samples()[10], points[1]);
  EXPECT_EQ(path.samples().back(), points[2]);
  EXPECT_EQ(path.Evaluate(-1), points[0]);
  EXPECT_EQ(path.Evaluate(2), points[2]);
  // Symmetric waypoints: the middle of the length is the middle waypoint; the curve is longer
  // than the two straight lines' chord and rises above the straight line between the ends.
  Vector3 middle = path.Evaluate(0.5f);
  EXPECT_NEAR(middle.x, 1, 1e-4f);
  EXPECT_NEAR(middle.y, 1, 1e-4f);
  EXPECT_GT(path.length(), 2.0f);
  EXPECT_GT(path.Evaluate(0.25f).y, 0.5f);
  // Even speed: equal steps of t cover equal lengths.
  float a = glm::length(path.Evaluate(0.1f) - path.Evaluate(0.0f));
  float b = glm::length(path.Evaluate(0.5f) - path.Evaluate(0.4f));
  EXPECT_NEAR(a, b, 0.02f * path.length());
}

TEST(CatmullRomPath, TooFewPointsGiveASinglePoint) {
  EXPECT_EQ(CatmullRomPath({}).Evaluate(0.5f), Vector3(0));
  CatmullRomPath one({{3, 4, 5}});
  EXPECT_EQ(one.Evaluate(0.7f), Vector3(3, 4, 5));
  EXPECT_EQ(one.length(), 0.0f);
}

TEST(CatmullRomPath, TheMoveCarriesATransformAlongThePathInItsDuration) {
  Engine engine(Engine::Options{1, 1.0 / 60.0});
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({9, 9, 9});
  bool done = false;
  CatmullRomPath::Move(car->transform(), {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}, 1.0f)
      ->SetEase(Ease::Linear)
      ->OnComplete([&] { done = true; });
  engine.StepFrames(31);
  Vector3 halfway = car->transform()->position();
  EXPECT_NEAR(halfway.x, 1, 0.1f);
  EXPECT_GT(halfway.z, 0.5f);
  EXPECT_FALSE(done);
  engine.StepFrames(31);
  EXPECT_TRUE(done);
  EXPECT_EQ(car->transform()->position(), Vector3(2, 0, 0));
}

}  // namespace
