#pragma once
// A bar of the level: a thin trigger along the field (z). A soldier that touches one of its ends
// leaves at 45 degrees away from it; one that touches its long side is mirrored across the
// field's long axis.
#include <any>

#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class VovOridavudorObstacleEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* spriteName = "vovoridavudor_obstacle";
  static constexpr float width = 0.24f;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnTriggerEnter(engine::Collider* other) override;

  float offsetDistance() const { return _offsetDistance; }

 private:
  float _offsetDistance = 1;
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::BoxCollider* _boxCollider = nullptr;
};

}  // namespace Vorn::Main
