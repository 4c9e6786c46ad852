#pragma once
// Holder of resource-update state; created empty and not otherwise used.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/net/CallBackStatus.h"
#include "framework/net/UpdateData.h"

namespace Vorn {

class UpdateResourceService {
 public:
  using Progress = std::function<void(CallBackStatus, int64_t, int64_t, const std::string&)>;
  static UpdateResourceService* Instance();
  virtual void InitData() {}
  virtual ~UpdateResourceService() = default;

  std::vector<std::string> mUpdateGroupData;
  std::vector<UpdateData> mUpdateData;
  std::map<std::string, Progress> mCallBackActions;

 protected:
  UpdateResourceService() = default;
};

}  // namespace Vorn
