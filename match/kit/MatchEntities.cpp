#include "match/kit/MatchEntities.h"

#include <algorithm>

namespace Vorn::Main {

bool MatchEntities::Hide(int entityId) {
  if (MatchContext::Entity == nullptr || !MatchContext::Entity->HasEntity(entityId)) return false;
  return MatchContext::Entity->HideEntity(entityId);
}

bool MatchEntities::Hide(engine::EntityLogic* entity) {
  if (MatchContext::Entity == nullptr || entity == nullptr || !MatchContext::Entity->IsValidEntity(entity))
    return false;
  return MatchContext::Entity->HideEntity(entity);
}

bool MatchEntityList::Remove(int entityId) {
  auto it = std::find(ids_.begin(), ids_.end(), entityId);
  if (it == ids_.end()) return false;
  ids_.erase(it);
  return true;
}

bool MatchEntityList::Contains(int entityId) const {
  return std::find(ids_.begin(), ids_.end(), entityId) != ids_.end();
}

void MatchEntityList::HideAll() {
  // A hidden entity may report back and remove itself meanwhile: walk a copy.
  std::vector<int> ids;
  ids.swap(ids_);
  for (int id : ids) MatchEntities::Hide(id);
  ids_.clear();
}

}  // namespace Vorn::Main
