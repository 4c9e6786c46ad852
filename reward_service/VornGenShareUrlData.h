/*
 * Adds one optional text to the common result fields.
 */
#pragma once
// Answer of "genShareUrl".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornGenShareUrlData : public VornResultsData {
 public:
  // Can be absent even when the requester is called, so test it before use.
  std::optional<std::string> result;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("result", result);
  }
};

}  // namespace Vorn
