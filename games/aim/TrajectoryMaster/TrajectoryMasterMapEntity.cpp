/*
 * Registers the shown map with the running manager and drives cars round a closed loop by elapsed
 * time. Leg i runs from point i to the next, where point 0 is the start.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapEntity.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"

namespace Vorn::Main {

void TrajectoryMasterMapEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance()) manager->SetMap(this);
}

void TrajectoryMasterCar::SetPath(engine::Vector2 start, std::vector<TrajectoryMasterCarMove> moves) {
  _start = start;
  _moves = std::move(moves);
  _leg = 0;
  _t = 0;
}

void TrajectoryMasterCar::Update() {
  if (_moves.empty()) return;
  const int legs = static_cast<int>(_moves.size()) + 1;
  auto pointOf = [this](int i) { return i == 0 ? _start : _moves[static_cast<size_t>(i - 1)].point; };
  // The leg back to the start takes as long as the first move.
  auto secondsOf = [this](int leg) {
    return _moves[static_cast<size_t>(leg < static_cast<int>(_moves.size()) ? leg : 0)].seconds;
  };
  _t += engine::Time::deltaTime();
  // Subtracting the leg's time carries the rest over, so a slow frame loses no distance. With one
  // move of 2 s, reaching 2.1 s starts leg 1 at 0.1 s, 5% of the way back.
  while (_t >= secondsOf(_leg)) {
    _t -= secondsOf(_leg);
    _leg = (_leg + 1) % legs;
  }
  const engine::Vector2 a = pointOf(_leg), b = pointOf((_leg + 1) % legs);
  const engine::Vector2 p = a + (b - a) * (_t / secondsOf(_leg));
  // The path is flat (x, z); the height is kept.
  engine::Vector3 position = transform()->position();
  transform()->SetPosition({p.x, position.y, p.y});
}

}  // namespace Vorn::Main
