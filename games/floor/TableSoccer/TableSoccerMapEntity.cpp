/*
 * Finds the four rail anchors in OnInit, seat 1 going to slot 0 and seat 4 to slot 3, and reports
 * the table to the manager at each show.
 */
#include "games/floor/TableSoccer/TableSoccerMapEntity.h"

#include "engine/core/Transform.h"
#include "framework/VornString.h"
#include "games/floor/TableSoccer/TableSoccerManager.h"

namespace Vorn::Main {

void TableSoccerMapEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  for (int seat = 1; seat <= 4; ++seat)
    _rails[static_cast<size_t>(seat - 1)] = transform()->Find(Vorn::VornString::Format(railPathFormat, seat));
}

void TableSoccerMapEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // With no running manager the table still shows, but nobody is told of it.
  if (TableSoccerManager* manager = TableSoccerManager::Instance()) manager->OnMapLoaded(this);
}

engine::Transform* TableSoccerMapEntity::Rail(int playerIndex) const {
  return playerIndex >= 1 && playerIndex <= 4 ? _rails[static_cast<size_t>(playerIndex - 1)] : nullptr;
}

}  // namespace Vorn::Main
