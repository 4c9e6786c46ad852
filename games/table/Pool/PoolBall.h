#pragma once
// A target ball's owner: the seat whose colour it is (1-based).
#include "engine/core/Component.h"

namespace Vorn::Main {

class PoolBall : public engine::Component {
 public:
  int PlayerIndex() const { return _playerIndex; }

  int _playerIndex = 0;
};

}  // namespace Vorn::Main
