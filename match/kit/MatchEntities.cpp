/*
 * Hides entities through the running context's entity component, checking first that the component
 * exists and still knows the entity. The list's HideAll passes each id through the same check, so
 * ids that are already hidden are skipped.
 */
#include "match/kit/MatchEntities.h"

#include <algorithm>

namespace Vorn::Main {

bool MatchEntities::Hide(int entityId) {
  if (RunningContext().entities() == nullptr || !RunningContext().entities()->HasEntity(entityId)) return false;
  return RunningContext().entities()->HideEntity(entityId);
}

bool MatchEntities::Hide(engine::EntityLogic* entity) {
  if (RunningContext().entities() == nullptr || entity == nullptr ||
      !RunningContext().entities()->IsValidEntity(entity))
    return false;
  return RunningContext().entities()->HideEntity(entity);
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
  // Drops ids that were added while the others were being hidden; those entities are not hidden by
  // this call.
  ids_.clear();
}

}  // namespace Vorn::Main
