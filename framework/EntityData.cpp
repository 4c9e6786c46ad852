#include "framework/EntityData.h"

#include "framework/EntityExtensionBase.h"

namespace Vorn {

EntityData::EntityData() = default;

EntityData::EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}

EntityData::EntityData(int typeId) : m_Id(EntityExtensionBase::GenerateSerialId()), m_TypeId(typeId) {}

void EntityData::Clear() {
  m_Id = 0;
  m_TypeId = 0;
  mPosition = engine::Vector3(0, 0, 0);
  // The identity, not (0, 0, 0, 0): a zero quaternion is no rotation at all and would collapse
  // the entity when the record is reused.
  mRotation = engine::Quaternion(1, 0, 0, 0);
  mParentTransform = nullptr;
  mParentEntityId = 0;
}

EntityData* EntityData::From(const std::any& userData) {
  if (auto* shared = std::any_cast<std::shared_ptr<EntityData>>(&userData)) return shared->get();
  if (auto* raw = std::any_cast<EntityData*>(&userData)) return *raw;
  return nullptr;
}

}  // namespace Vorn
