#pragma once
// One reported event and its value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornReportAppEventData {
 public:
  std::optional<std::string> eventName;
  int32_t eventValue = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("eventName", eventName);
    m.Field("eventValue", eventValue);
  }
};

}  // namespace Vorn
