#pragma once
#include "framework/EntityData.h"
#include "framework/EntityExtensionBase.h"

namespace Vorn {

// Show data whose entity id is the next generated serial id.
class EntityDataAutoId : public EntityData {
 public:
  explicit EntityDataAutoId(int typeId) : EntityData(EntityExtensionBase::GenerateSerialId(), typeId) {}
};

}  // namespace Vorn
