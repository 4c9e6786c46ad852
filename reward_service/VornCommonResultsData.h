/*
 * Adds four value slots of different types to the common result fields, so one record can serve
 * queries with different result types.
 */
#pragma once
// Answer of the synchronous queries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornCommonResultsData : public VornResultsData {
 public:
  // Starts false; IsReadyByAD returns it without regard to `ret`.
  bool valueBool = false;
  std::optional<std::string> valueString;
  int32_t valueInt = 0;
  double valueDouble = 0;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("valueBool", valueBool);
    m.Field("valueString", valueString);
    m.Field("valueInt", valueInt);
    m.Field("valueDouble", valueDouble);
  }
};

}  // namespace Vorn
