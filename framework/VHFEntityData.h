#pragma once
// Show data of a hot-fix entity; the program contains no hot-fix mechanism and nothing creates it.
#include <any>
#include <string>

#include "framework/EntityData.h"

namespace Vorn {

class VHFEntityData : public EntityData {
 public:
  using EntityData::EntityData;
  std::string HotfixEntityName;
  std::any UserData;
  void Clear() override {
    EntityData::Clear();
    HotfixEntityName.clear();
    UserData.reset();
  }
};

}  // namespace Vorn
