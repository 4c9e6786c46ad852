#pragma once
// A buff pickup standing on the ring; the seat whose bullet hits it takes its buff.
#include <any>

#include "framework/Entity.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffType.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class RevolverDuelBuffEntity : public Vorn::Entity {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHit(int playerIndex);

  RevolverDuelBuffType buffType = RevolverDuelBuffType::cowboyBoots;

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace Vorn::Main
