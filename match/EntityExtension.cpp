/*
 * Turns requests for effects and entities into calls on the entity component. The effect methods
 * fill a data object and pass it to one shared template, which gives it an id and shows it with
 * the logic class that matches the data. ShowEntity instead takes an id already in its data and
 * finds the asset by the data's type id. Both hand the data over wrapped by EntityData::Of.
 */
#include "match/EntityExtension.h"

#include "engine/core/Log.h"
#include "framework/AssetUtility.h"
#include "framework/Entity.h"
#include "framework/EntityExtensionBase.h"
#include "framework/VornString.h"
#include "match/MatchServices.h"
#include "match/ParticleDelayEntity.h"
#include "match/ParticleDelayEntityData.h"
#include "match/ParticleEntityGravityData.h"
#include "match/ParticleGravityEntity.h"

namespace Vorn::Main {

namespace {

// Logic is the entity class that will run the effect, and it has to suit the data type passed in.
// The id is written into the data before the data is moved into the call, because the pointer is
// empty afterwards.
template <class Logic>
int Show(engine::EntityComponent* entities, const std::string& effectName, std::shared_ptr<ParticleEntityData> data) {
  int id = EntityExtensionBase::GenerateSerialId(entities);
  data->SetEntityId(id);
  if (entities == nullptr) {
    engine::Log::Error("Can not show effect '" + effectName + "' without an entity component.");
    // The id is returned here too, so a caller cannot take an id as proof that the effect was
    // shown.
    return id;
  }
  entities->ShowEntity<Logic>(id, EntityExtension::EffectAssetPath(effectName), EntityExtension::EffectGroupName, 0,
                              EntityData::Of(std::move(data)));
  return id;
}

}  // namespace

std::string EntityExtension::EffectAssetPath(const std::string& effectName) {
  return AssetUtility::GetEntityAsset(VornString::Format("Effect/{0}", effectName), true);
}

// The plain form has no scale or gravity and uses ParticleEntity.
int EntityExtension::ShowEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                                const engine::Vector3& position, const engine::Quaternion& rotation, bool isLoop) {
  auto data = std::make_shared<ParticleEntityData>();
  data->SetPosition(position);
  data->SetRotation(rotation);
  data->isLoop = isLoop;
  return Show<ParticleEntity>(entityComponent, effectName, data);
}

// The extra 0.0f selects the overload with gravity, so a scaled effect runs as a
// ParticleGravityEntity with gravity scale 0, not as a ParticleEntity.
int EntityExtension::ShowEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                                const engine::Vector3& position, const engine::Quaternion& rotation,
                                const engine::Vector3& scale, bool isLoop) {
  return ShowEffect(entityComponent, effectName, position, rotation, scale, 0.0f, isLoop);
}

// This needs a name of its own: its parameter types are the same as those of the gravity overload,
// so the compiler could not tell a delay from a gravity scale.
int EntityExtension::ShowDelayEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                                     const engine::Vector3& position, const engine::Quaternion& rotation,
                                     const engine::Vector3& scale, float delayTime, bool isLoop) {
  auto data = std::make_shared<ParticleDelayEntityData>();
  data->SetPosition(position);
  data->SetRotation(rotation);
  data->scale = scale;
  data->delayTime = delayTime;
  data->isLoop = isLoop;
  return Show<ParticleDelayEntity>(entityComponent, effectName, data);
}

// The gravity scale stands before isLoop; leaving it out still compiles and picks the overload
// that passes 0.
int EntityExtension::ShowEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                                const engine::Vector3& position, const engine::Quaternion& rotation,
                                const engine::Vector3& scale, float gravityScale, bool isLoop) {
  auto data = std::make_shared<ParticleEntityGravityData>();
  data->SetPosition(position);
  data->SetRotation(rotation);
  data->scale = scale;
  data->gravityScale = gravityScale;
  data->isLoop = isLoop;
  return Show<ParticleGravityEntity>(entityComponent, effectName, data);
}

// Only the parent's id is recorded in the show data; AttachEntity is not called here.
int EntityExtension::ShowChildEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                                     int parentEntityID, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, bool isLoop) {
  auto data = std::make_shared<ParticleEntityData>();
  data->SetPosition(position);
  data->SetRotation(rotation);
  data->SetParentEntityId(parentEntityID);
  data->isLoop = isLoop;
  return Show<ParticleEntity>(entityComponent, effectName, data);
}

// A null component or entity makes this a silent no-op. The entity is passed on by its id, with
// ownerId naming the one it is attached to.
void EntityExtension::AttachEntity(engine::EntityComponent* entityComponent, Vorn::Entity* entity, int ownerId,
                                   const std::string& parentTransformPath, std::any userData) {
  if (entityComponent == nullptr || entity == nullptr) return;
  entityComponent->AttachEntity(entity->Id(), ownerId, parentTransformPath, std::move(userData));
}

// No id is generated here: the caller sets both the entity id and the type id in the data
// beforehand. A result of 0 means that nothing was requested, unless the data's own id is 0.
int EntityExtension::ShowEntity(engine::EntityComponent* entityComponent, std::type_index logicType,
                                engine::EntityComponent::LogicFactory factory, const std::string& entityGroup,
                                int priority, std::shared_ptr<Vorn::EntityData> data) {
  if (!data) {
    engine::Log::Warning("Data is invalid.");
    return 0;
  }
  // The asset comes from the EntityInfo row, through the match context of the entity component's
  // framework root.
  std::optional<std::string> assetName = MatchServices::Of(entityComponent).EntityAssetName(data->TypeId());
  if (!assetName) {
    engine::Log::Warning(VornString::Format("Can not load entity id '{0}' from data table.", data->TypeId()));
    return 0;
  }
  if (entityComponent == nullptr) return 0;
  // Read the id first, as the data pointer is moved away in the next call.
  int id = data->Id();
  entityComponent->ShowEntity(id, logicType, std::move(factory), AssetUtility::GetEntityAsset(*assetName, true),
                              entityGroup, priority, EntityData::Of(std::move(data)));
  return id;
}

// The cast gives null when the id belongs to an entity of another class, as well as when no entity
// is found, so callers must check the result.
Vorn::Entity* EntityExtension::GetGameEntity(engine::EntityComponent* entityComponent, int entityId) {
  if (entityComponent == nullptr) return nullptr;
  return dynamic_cast<Vorn::Entity*>(entityComponent->GetEntity(entityId));
}

}  // namespace Vorn::Main
