#pragma once
// A strike trigger at the front of a bumper car: when it touches the head, body or tail of
// another car, its own car strikes that car.
#include "engine/core/Behaviour.h"
#include "engine/physics3d/ICollisionHandler.h"

namespace Vorn::Main {

class BumperCarsPlayerEntity;

class BumperCarsPlayerTrigger : public engine::Behaviour, public engine::ICollisionHandler {
 public:
  void OnTriggerEnter(engine::Collider* other) override;

  BumperCarsPlayerEntity* playerEntity = nullptr;  // set by the car when it initialises
};

}  // namespace Vorn::Main
