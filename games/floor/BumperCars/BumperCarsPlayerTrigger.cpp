#include "games/floor/BumperCars/BumperCarsPlayerTrigger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "games/floor/BumperCars/BumperCarsManager.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntity.h"

namespace Vorn::Main {

namespace {

bool IsCarPart(const std::string& name) {
  for (const char* part : {"Head", "Body", "Tail"}) {
    if (name.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void BumperCarsPlayerTrigger::OnTriggerEnter(engine::Collider* other) {
  BumperCarsPlayerEntity* striker = playerEntity;
  if (striker == nullptr || striker->isDeath() || other == nullptr) return;
  engine::GameObject* part = other->gameObject();
  if (!IsCarPart(part->name())) return;
  auto* struck = part->GetComponentInParent<BumperCarsPlayerEntity>();
  BumperCarsManager* manager = BumperCarsManager::Instance();
  if (struck == nullptr || struck == striker || manager == nullptr) return;
  const bool rivals = struck->teamIndex != striker->teamIndex;
  // Seat 1's counters are kept before the damage: a strike that puts the last rival out ends the
  // match, and hands over its progress, within TakeDamage.
  if (striker->playerIndex == 1) {
    if (rivals && struck->HP() - manager->StrikeDamage(part->name()) <= 0) manager->killEnemy += 1;
    manager->collisonIndex += 1;
    manager->AddCollisionPlayer(striker->playerIndex, struck->playerIndex);
  }
  if (rivals) struck->TakeDamage(part->name());
}

}  // namespace Vorn::Main
