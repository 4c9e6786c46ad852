/*
 * Keeps group names, download progress records and a text-keyed map of progress callbacks as
 * public members, with no locking of its own.
 */
#pragma once
// Holder of resource-update state; created empty and not otherwise used.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/net/CallBackStatus.h"
#include "framework/net/UpdateData.h"

#include "framework/VornInstance.h"

namespace Vorn {

class UpdateResourceService : public VornInstance<UpdateResourceService> {
 public:
  using Progress = std::function<void(CallBackStatus, int64_t, int64_t, const std::string&)>;
  void InitData() override {}

  std::vector<std::string> mUpdateGroupData;
  std::vector<UpdateData> mUpdateData;
  std::map<std::string, Progress> mCallBackActions;

 protected:
  // Lets the base template reach the protected constructor, which keeps other code from creating
  // further objects.
  friend class VornInstance<UpdateResourceService>;
  UpdateResourceService() = default;
};

}  // namespace Vorn
