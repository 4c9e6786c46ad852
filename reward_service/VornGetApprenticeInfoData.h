/*
 * Adds a single nested apprentice record to the common result fields.
 */
#pragma once
// Answer of "getApprenticeInfo".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornApprenticeInfoData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornGetApprenticeInfoData : public VornResultsData {
 public:
  // Starts null, so a requester must check it before reading, even after a readable answer.
  std::shared_ptr<VornApprenticeInfoData> student;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("student", student);
  }
};

}  // namespace Vorn
