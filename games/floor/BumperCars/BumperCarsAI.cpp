#include "games/floor/BumperCars/BumperCarsAI.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "games/floor/BumperCars/BumperCarsManager.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntity.h"

namespace Vorn::Main {

namespace {

// How long a flight lasts: Easy, Medium, Hard.
constexpr float kRunTime[] = {3, 2, 1};

}  // namespace

BumperCarsAI* BumperCarsAI::StandIn(int playerIndex, GameAIType level) {
  BumperCarsManager* manager = BumperCarsManager::Instance();
  BumperCarsPlayerEntity* car = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  return car != nullptr ? car->AttachDriver(level) : nullptr;
}

void BumperCarsAI::OnInit(GameAIType gameAIType, BumperCarsPlayerEntity* playerEntity) {
  _playerEntity = playerEntity;
  aiType = gameAIType;
  size_t row = static_cast<size_t>(DifficultyRow(gameAIType));
  if (BumperCarsManager* manager = BumperCarsManager::Instance(); manager != nullptr) {
    size_t index = static_cast<size_t>(static_cast<int>(gameAIType) - 1);
    _runAwayHp = index < manager->tuning().aiRunAwayHp.size() ? manager->tuning().aiRunAwayHp[index] : 0;
  }
  _runtime = kRunTime[row];
  _targetCar = nullptr;
  _missed = nullptr;
  _coldTime = checkInterval;
  _curTime = 0;
  _aiState = BumperCarsAIState::Find;
}

void BumperCarsAI::Steer(engine::Vector3 direction) const {
  SteerSeat(_playerEntity->playerIndex, {direction.x, direction.z});
}

engine::Vector3 BumperCarsAI::AimPoint(engine::Vector3 own) const {
  const engine::Vector3 at = _targetCar->transform()->position();
  if (_targetCar != _missed) return at;
  // A car this one chased and never met (one as fast or faster, turning in a loop): it cuts
  // across to where that car drives, as far ahead as it takes to get there, at most interceptAhead.
  const float speed = std::max(_playerEntity->steering().maxSpeed, 0.1f);
  const float ahead = std::min(engine::Mathf::Distance(at, own) / speed, interceptAhead);
  return at + _targetCar->steering().Velocity() * ahead;
}

void BumperCarsAI::Update() {
  BumperCarsManager* manager = BumperCarsManager::Instance();
  if (!isGaming || _playerEntity == nullptr || manager == nullptr) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 own = _playerEntity->transform()->position();
  switch (_aiState) {
    case BumperCarsAIState::Find:
      _targetCar = manager->GetNearCar(_playerEntity, _targetCar);
      if (_targetCar != nullptr) {
        _aiState = BumperCarsAIState::Attack;
        _chaseTime = 0;
      } else {
        isGaming = false;  // nobody to ram: rests until the next match starts
      }
      break;
    case BumperCarsAIState::Attack:
      // A target that went out (struck by another car) leaves nothing to ram: look again.
      if (_targetCar == nullptr || _targetCar->isDeath()) {
        _aiState = BumperCarsAIState::Find;
        break;
      }
      Steer(engine::Mathf::Normalized(AimPoint(own) - own));
      _chaseTime += dt;
      if (_chaseTime >= chaseLimit) {
        _missed = _targetCar;
        // Backs off for a flight's time, then rams afresh: a new run-up breaks a circle that never
        // meets, and the next look may pick another car.
        _aiState = BumperCarsAIState::RunAway;
        _curTime = _runtime;
        break;
      }
      _coldTime -= dt;
      if (_coldTime <= 0) {
        if (_playerEntity->HP() < _runAwayHp) {
          _aiState = BumperCarsAIState::RunAway;
          _curTime = _runtime;
        }
        _coldTime = checkInterval;
      }
      break;
    case BumperCarsAIState::RunAway:
      _targetCar = manager->GetNearCar(_playerEntity, _targetCar);
      if (_targetCar != nullptr) Steer(engine::Mathf::Normalized(own - _targetCar->transform()->position()));
      _curTime -= dt;
      if (_curTime <= 0) _aiState = BumperCarsAIState::Find;
      break;
  }
}

}  // namespace Vorn::Main
