/*
 * Drives CarSteering against a real rigid body and checks the heading, the speed and the body's
 * rotation it produces. Each Steer call moves the heading and turns the body part of the way,
 * raises the speed and writes the velocity to the body. No physics step runs in between, so the
 * values read back come from the steering alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "games/floor/common/CarSteering.h"

namespace Vorn::Main {
namespace {

constexpr float kDt = 1.0f / 60;

class CarSteeringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setting is global to the physics, so it is made before each test rather than left to
    // whichever ran before.
    engine::Physics::SetGravity({0, 0, 0});
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    body = car->AddComponent<engine::Rigidbody>();
  }
  void TearDown() override { eng.DestroyAllObjects(); }

  // The body's forward axis on the floor.
  engine::Vector3 Forward() const { return body->rotation() * engine::Vector3(0, 0, 1); }

  engine::Engine eng;
  // Belongs to the car object and dies with it in TearDown.
  engine::Rigidbody* body = nullptr;
  CarSteering steering;
};

TEST_F(CarSteeringTest, AShortDirectionChangesNothing) {
  // Both non-zero sticks are shorter than 1e-5, so they count as no direction.
  for (engine::Vector2 stick : {engine::Vector2(0, 0), engine::Vector2(9e-6f, 0), engine::Vector2(0, -5e-6f)}) {
    EXPECT_FALSE(steering.Steer(*body, CarSteering::FloorDirection(stick), kDt));
  }
  EXPECT_EQ(steering.heading, engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(steering.currentSpeed, 3);
  EXPECT_EQ(body->velocity(), engine::Vector3(0, 0, 0));
}

TEST_F(CarSteeringTest, TheHeadingFollowsWithALagAndTheSpeedRisesToTheTop) {
  // From a standing start: along the stick, 5 % long, the speed one step of acceleration higher.
  ASSERT_TRUE(steering.Steer(*body, CarSteering::FloorDirection({1, 0}), kDt));
  // Five per cent of the way from 0 to 1. The speed becomes 3 + 5 / 60 = 3.083, and the velocity
  // 0.05 x 3.083 = 0.154.
  EXPECT_NEAR(steering.heading.x, 0.05f, 1e-6f);
  EXPECT_NEAR(steering.currentSpeed, 3 + 5 * kDt, 1e-6f);
  engine::Vector3 v = body->velocity();
  EXPECT_NEAR(v.x, 0.05f * steering.currentSpeed, 1e-5f);
  EXPECT_NEAR(v.z, 0, 1e-6f);

  for (int i = 0; i < 180; ++i) steering.Steer(*body, {1, 0, 0}, kDt);
  // Each step leaves 95 % of the gap, and 0.95 to the power 181 is about 0.0001.
  EXPECT_NEAR(steering.heading.x, 1, 1e-3f);
  EXPECT_FLOAT_EQ(steering.currentSpeed, steering.maxSpeed);
  EXPECT_NEAR(body->velocity().x, steering.maxSpeed, 1e-2f);

  // Reversed, the heading swings round on the floor (not through a standstill) to the new side.
  steering.Steer(*body, {-1, 0, 0}, kDt);
  EXPECT_LT(steering.heading.x, 1);
  // Five per cent of a half turn is 9 degrees, which gives z a size of about 0.16. A straight
  // blend would leave z at 0.
  EXPECT_GT(std::fabs(steering.heading.z), 0.05f);
  EXPECT_EQ(steering.heading.y, 0);
  for (int i = 0; i < 180; ++i) steering.Steer(*body, {-1, 0, 0}, kDt);
  EXPECT_NEAR(steering.heading.x, -1, 1e-3f);
}

TEST_F(CarSteeringTest, TheBodyTurnsTowardsTheDirectionByTheTurnRate) {
  // Facing +z, steered to +x: one step turns rotationSpeed x dt (a tenth) of the way.
  steering.Steer(*body, {1, 0, 0}, kDt);
  // Measured from +z towards +x, so a tenth of the quarter turn is 9 degrees or 0.157.
  float first = std::atan2(Forward().x, Forward().z);
  EXPECT_NEAR(first, 0.1f * 3.14159265f / 2, 1e-3f);
  for (int i = 0; i < 120; ++i) steering.Steer(*body, {1, 0, 0}, kDt);
  EXPECT_NEAR(Forward().x, 1, 1e-3f);
  EXPECT_NEAR(Forward().y, 0, 1e-5f);

  CarSteering::FaceAlong(*body, {0, 0, -1});
  EXPECT_NEAR(Forward().z, -1, 1e-5f);
}

TEST_F(CarSteeringTest, SlowingScalesTheSpeedButLeavesTheBodyCoasting) {
  for (int i = 0; i < 30; ++i) steering.Steer(*body, {0, 0, 1}, kDt);
  engine::Vector3 moving = body->velocity();
  steering.Slow(0.5f);
  // Velocity is worked out from the steering's own heading and speed; the body gets it only with
  // the next Steer.
  EXPECT_NEAR(steering.Velocity().z, moving.z / 2, 1e-3f);
  steering.Slow(0);
  EXPECT_EQ(steering.currentSpeed, 0);
  EXPECT_EQ(body->velocity(), moving);
}

}  // namespace
}  // namespace Vorn::Main
