#pragma once
// Showing effects and other entities: every effect gets a fresh generated id and its show data,
// and is shown in the entity group "Effect" from the template named after it in the effect folder.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/app/EntityComponent.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"

namespace Vorn {
class Entity;
class EntityData;
}  // namespace Vorn

namespace Vorn::Main {

class EntityExtension {
 public:
  static constexpr const char* EffectGroupName = "Effect";

  static std::string EffectAssetPath(const std::string& effectName);

  static int ShowEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                        const engine::Vector3& position, const engine::Quaternion& rotation, bool isLoop);
  static int ShowEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                        const engine::Vector3& position, const engine::Quaternion& rotation,
                        const engine::Vector3& scale, bool isLoop);
  static int ShowDelayEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                             const engine::Vector3& position, const engine::Quaternion& rotation,
                             const engine::Vector3& scale, float delayTime, bool isLoop);
  static int ShowEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                        const engine::Vector3& position, const engine::Quaternion& rotation,
                        const engine::Vector3& scale, float gravityScale, bool isLoop);
  static int ShowChildEffect(engine::EntityComponent* entityComponent, const std::string& effectName,
                             int parentEntityID, const engine::Vector3& position, const engine::Quaternion& rotation,
                             bool isLoop);
  static void AttachEntity(engine::EntityComponent* entityComponent, Vorn::Entity* entity, int ownerId,
                           const std::string& parentTransformPath = "", std::any userData = {});
  // The data's entity id, or 0 (with a warning) without data or without an EntityInfo row.
  static int ShowEntity(engine::EntityComponent* entityComponent, std::type_index logicType,
                        engine::EntityComponent::LogicFactory factory, const std::string& entityGroup, int priority,
                        std::shared_ptr<Vorn::EntityData> data);
  static Vorn::Entity* GetGameEntity(engine::EntityComponent* entityComponent, int entityId);
};

}  // namespace Vorn::Main
