#pragma once
// What a map template tells the manager: the capitals in seat order, one tower per seat and the
// centre city.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class KingdomWarsCityLogic;

class KingdomWarsMap : public engine::Behaviour {
 public:
  std::vector<KingdomWarsCityLogic*> _playerCitys;
  std::vector<engine::GameObject*> _objPlayerTower;
  KingdomWarsCityLogic* _targetCity = nullptr;
};

}  // namespace Vorn::Main
