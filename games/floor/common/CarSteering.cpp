/*
 * Moves a car's body by setting its velocity and rotation from a wanted direction. Steer updates
 * heading and speed before Velocity multiplies them, so the body gets this step's values; with a
 * zero direction it leaves early and both stay as they were.
 */
#include "games/floor/common/CarSteering.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Rigidbody.h"

namespace Vorn::Main {

bool CarSteering::Steer(engine::Rigidbody& body, engine::Vector3 direction, float dt) {
  if (engine::Mathf::IsZero(direction)) return false;
  TurnTowards(body, direction, dt);
  FollowHeading(direction);
  Accelerate(dt);
  body.SetVelocity(Velocity());
  return true;
}

void CarSteering::FollowHeading(engine::Vector3 direction) {
  heading = engine::Mathf::Slerp(heading, direction, headingFollow);
}

void CarSteering::Accelerate(float dt) { currentSpeed = std::min(currentSpeed + acceleration * dt, maxSpeed); }

void CarSteering::TurnTowards(engine::Rigidbody& body, engine::Vector3 direction, float dt) const {
  if (engine::Mathf::IsZero(direction)) return;
  engine::Quaternion target = engine::Quat::LookRotation(direction, {0, 1, 0});
  // At 60 frames a second the share is 6 / 60 = 0.1, a tenth of the remaining turn, so the turning
  // slows as the body nears the direction.
  body.MoveRotation(engine::Quat::Slerp(body.rotation(), target, rotationSpeed * dt));
}

void CarSteering::FaceAlong(engine::Rigidbody& body, engine::Vector3 direction) {
  if (!engine::Mathf::IsZero(direction)) body.MoveRotation(engine::Quat::LookRotation(direction, {0, 1, 0}));
}

}  // namespace Vorn::Main
