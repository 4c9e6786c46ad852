#pragma once
// The reported event values, one entry per event name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornReportAppEventData.h"

namespace Vorn {

class VornUserReportAppEventData {
 public:
  std::optional<std::vector<VornReportAppEventData>> keys;

  void VisitJson(VornJsonMembers& m) { m.Field("keys", keys); }
};

}  // namespace Vorn
