/*
 * Adds one optional text, the value of an event, to the common answer fields.
 */
#pragma once
// Answer of "queryEventValue".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornQueryEventValueData : public VornResultsData {
 public:
  // A text here, although VornReportAppEventData holds its value as an int32_t.
  std::optional<std::string> queryEventValue;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("queryEventValue", queryEventValue);
  }
};

}  // namespace Vorn
