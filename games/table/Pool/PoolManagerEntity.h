#pragma once
// The shown manager template of Pool. The game has no controller form: people shoot by pointer on
// the table and the score form carries the pause button. Hiding it puts the physics' default
// contact offset back (the game plays with a finer one, set as it is entered).
#include "engine/physics3d/Physics.h"
#include "games/table/Pool/PoolManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class PoolManagerEntity : public GameManagerEntity<PoolManager> {
 public:
  static constexpr float playContactOffset = 0.0001f;
  static constexpr float defaultContactOffset = 0.01f;

  void OnHide(bool isShutdown, const std::any& userData) override {
    GameManagerEntity<PoolManager>::OnHide(isShutdown, userData);
    engine::Physics::SetDefaultContactOffset(defaultContactOffset);
  }
};

}  // namespace Vorn::Main
