#pragma once
// Show data of an entity: its id, type id, local pose applied on show, and where it hangs.
// Entities receive it as the show's user data, passed as std::shared_ptr<EntityData> (see
// EntityData::Of) or as a plain EntityData*.
#include <any>
#include <memory>

#include "engine/app/IReference.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace Vorn {

class EntityData : public engine::IReference {
 public:
  EntityData();
  EntityData(int entityId, int typeId);
  explicit EntityData(int typeId);
  ~EntityData() override = default;

  int Id() const { return m_Id; }
  void SetEntityId(int entityId) { m_Id = entityId; }
  int TypeId() const { return m_TypeId; }
  const engine::Vector3& Position() const { return mPosition; }
  void SetPosition(const engine::Vector3& p) { mPosition = p; }
  const engine::Quaternion& Rotation() const { return mRotation; }
  void SetRotation(const engine::Quaternion& q) { mRotation = q; }
  engine::Transform* ParentTransform() const { return mParentTransform; }
  void SetParentTransform(engine::Transform* parent) { mParentTransform = parent; }
  int ParentEntityId() const { return mParentEntityId; }
  void SetParentEntityId(int id) { mParentEntityId = id; }

  // Zeroes id, type, position, parent and parent id; the rotation becomes the identity.
  // mInfoId and m_order keep their values.
  void Clear() override;

  // The show data inside a show's user data, or nullptr.
  static EntityData* From(const std::any& userData);
  // User data that carries `data` for a show.
  template <class T> static std::any Of(std::shared_ptr<T> data) {
    return std::shared_ptr<EntityData>(std::move(data));
  }

 protected:
  int m_Id = 0;
  int m_TypeId = 0;
  int mInfoId = 0;
  engine::Vector3 mPosition{0, 0, 0};
  engine::Quaternion mRotation{1, 0, 0, 0};
  int m_order = 0;
  engine::Transform* mParentTransform = nullptr;
  int mParentEntityId = 0;
};

}  // namespace Vorn
