#pragma once
// A VirusShooting pickup: drifts left at a slant, bounces off the top and bottom, wraps round the
// left edge and goes after its show time or when a ship takes it.
#include <any>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "games/arena/VirusShooting/VirusShootingBuffType.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class VirusShootingBuffEntity : public Vorn::Entity {
 public:
  static constexpr const char* namePrefix = "VirusShootingBuff";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void HideObj();
  VirusShootingBuffType buffType() const { return _buffType; }

  engine::Vector3 dir{-1, 0, 0};

 private:
  engine::SpriteRenderer* spriteRenderer = nullptr;
  VirusShootingBuffType _buffType = VirusShootingBuffType::FireRate;
  float _curShowTime = 0;
};

}  // namespace Vorn::Main
