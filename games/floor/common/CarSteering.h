#pragma once
// The steering of a car on the floor, shared by the floor games' cars (the bumper car, the racing
// car). The car's heading follows the steering direction with a lag: each step it turns 5 % of the
// angle towards the direction and its length moves 5 % of the way to the direction's length, so
// from a standing start it grows towards length 1 over the first frames. The speed rises by the
// acceleration up to the top speed, and the body moves at heading x speed. The body turns towards
// the direction gradually (the turn rate times the frame time of the remaining turn) or at once.
// The 5 % is per step, that is per frame at the fixed 60 frames a second.
#include "engine/math/MathTypes.h"

namespace engine {
class Rigidbody;
}

namespace Vorn::Main {

class CarSteering {
 public:
  static constexpr float headingFollow = 0.05f;

  // A stick's direction on the floor: x to world x, y to world z.
  static engine::Vector3 FloorDirection(engine::Vector2 stick) { return {stick.x, 0, stick.y}; }

  // One step towards `direction` (on the floor): the body turns part of the way to look along it,
  // the heading follows, the speed rises and the body takes the new velocity. A zero direction
  // changes nothing and gives false.
  bool Steer(engine::Rigidbody& body, engine::Vector3 direction, float dt);

  // The pieces of a step, for cars that put them together otherwise.
  void FollowHeading(engine::Vector3 direction);
  void Accelerate(float dt);
  void Slow(float factor) { currentSpeed *= factor; }
  engine::Vector3 Velocity() const { return heading * currentSpeed; }
  void TurnTowards(engine::Rigidbody& body, engine::Vector3 direction, float dt) const;
  static void FaceAlong(engine::Rigidbody& body, engine::Vector3 direction);

  float maxSpeed = 5;
  float acceleration = 5;   // speed gained per second
  float rotationSpeed = 6;  // share of the remaining body turn per second
  float currentSpeed = 3;
  engine::Vector3 heading{0, 0, 0};
};

}  // namespace Vorn::Main
