#pragma once
// Entity logic of a hot-fix entity; nothing creates it. Shows like Entity and has no instance.
#include <string>

#include "framework/Entity.h"
#include "framework/VHFEntityData.h"

namespace Vorn {

class VHFEntityLogic : public Entity {
 public:
  void OnInit(const std::any& userData) override {
    Entity::OnInit(userData);
    mData = dynamic_cast<VHFEntityData*>(Vorn::EntityData::From(userData));
    if (mData != nullptr) mHotfixEntityName = mData->HotfixEntityName;
  }
  void* GetHotfixInstance() const { return nullptr; }
  const std::string& HotfixEntityName() const { return mHotfixEntityName; }

 private:
  VHFEntityData* mData = nullptr;
  std::string mHotfixEntityName;
};

}  // namespace Vorn
