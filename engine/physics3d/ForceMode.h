#pragma once

namespace engine {

// How Rigidbody::AddForce applies its vector.
enum class ForceMode {
  Force,           // mass * distance / time^2, over the next step
  Acceleration,    // distance / time^2, over the next step, mass ignored
  Impulse,         // mass * distance / time, at once
  VelocityChange,  // distance / time, at once, mass ignored
};

}  // namespace engine
