#pragma once
// Generated entity ids (-1, -2, ... for the whole process, so they never meet the positive ids of
// the data tables) and the three ways of hiding an entity.
namespace engine {
class EntityComponent;
}

namespace Vorn {

class Entity;

class EntityExtensionBase {
 public:
  static int GenerateSerialId(engine::EntityComponent* entityComponent = nullptr);
  // Detaches and hides an attached entity, moves one with a parent transform back under its
  // group before hiding it, else hides it.
  static void HideEntity(engine::EntityComponent* entityComponent, Entity* entity);
  static void DetachAndHideEntity(engine::EntityComponent* entityComponent, int entityId);
  static void HideChangeParentEntity(engine::EntityComponent* entityComponent, int entityId);

  static inline int s_SerialId = 0;
};

}  // namespace Vorn
