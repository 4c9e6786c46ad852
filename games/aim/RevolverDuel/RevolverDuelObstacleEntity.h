#pragma once
// A piece of cover: stops one bullet, then burns away in 0.5 s while letting later bullets pass.
#include <any>

#include "framework/Entity.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class RevolverDuelObstacleEntity : public Vorn::Entity {
 public:
  static constexpr float burnTime = 0.5f;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnHit();
  void HideEntity();

  engine::Collider* collider() const { return _collider; }

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::Collider* _collider = nullptr;
};

}  // namespace Vorn::Main
