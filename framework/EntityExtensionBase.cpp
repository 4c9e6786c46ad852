/*
 * Hands out entity ids and decides how an entity is taken off the scene. HideEntity reads the
 * parent fields of the show data and goes on to one of the two id-based helpers, or straight to
 * the component.
 */
#include "framework/EntityExtensionBase.h"

#include "engine/app/EntityComponent.h"
#include "engine/app/EntityGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/Entity.h"
#include "framework/VornDebug.h"

namespace Vorn {

// Counts down before returning, so the first id is -1 and 0 stays free to mean "no parent entity".
int EntityExtensionBase::GenerateSerialId(engine::EntityComponent*) { return --s_SerialId; }

void EntityExtensionBase::HideEntity(engine::EntityComponent* entityComponent, Entity* entity) {
  if (entityComponent == nullptr || entity == nullptr) return;
  EntityData* data = entity->EntityData();
  if (data == nullptr) {
    VornDebug::Error("HideEntity: the entity has no show data.");
    entityComponent->HideEntity(entity);
    return;
  }
  // A parent entity wins over a parent transform when both are set.
  if (data->ParentEntityId() != 0) {
    DetachAndHideEntity(entityComponent, data->Id());
    return;
  }
  engine::Transform* parent = data->ParentTransform();
  // A destroyed parent falls through to the plain hide.
  if (parent != nullptr && parent->gameObject() != nullptr && !parent->gameObject()->IsDestroyed()) {
    HideChangeParentEntity(entityComponent, data->Id());
    return;
  }
  entityComponent->HideEntity(entity);
}

void EntityExtensionBase::DetachAndHideEntity(engine::EntityComponent* entityComponent, int entityId) {
  if (entityComponent == nullptr) return;
  entityComponent->DetachEntity(entityId);
  entityComponent->HideEntity(entityId);
}

void EntityExtensionBase::HideChangeParentEntity(engine::EntityComponent* entityComponent, int entityId) {
  if (entityComponent == nullptr) return;
  if (entityComponent->IsLoadingEntity(entityId)) {
    entityComponent->HideEntity(entityId);
    return;
  }
  engine::EntityLogic* logic = entityComponent->GetEntity(entityId);
  if (logic == nullptr) return;
  engine::EntityGroup* group = logic->entityGroup();
  // Must come before the hide, so the hidden entity no longer hangs under the foreign parent.
  if (group != nullptr && group->root() != nullptr) logic->CachedTransform()->SetParent(group->root()->transform());
  entityComponent->HideEntity(logic);
}

}  // namespace Vorn
