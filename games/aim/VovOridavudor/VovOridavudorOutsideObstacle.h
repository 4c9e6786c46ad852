#pragma once
// A side wall of the field (on the manager's template): a soldier inside it that moves towards it
// is mirrored back across the field's long axis, on entering and at every physics step it stays.
#include "engine/core/Behaviour.h"
#include "engine/physics3d/ICollisionHandler.h"

namespace Vorn::Main {

class VovOridavudorOutsideObstacle : public engine::Behaviour, public engine::ICollisionHandler {
 public:
  void OnTriggerEnter(engine::Collider* other) override { Bounce(other); }
  void OnTriggerStay(engine::Collider* other) override { Bounce(other); }

  bool isLeft = false;

 private:
  void Bounce(engine::Collider* other);
};

}  // namespace Vorn::Main
