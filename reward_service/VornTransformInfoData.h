/*
 * Adds the outcome of turning contribution into cash to the common answer. The emulation answers
 * this command with a bare success that carries none of these members.
 */
#pragma once
// Answer of "transformContribution".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornTransformInfoData : public VornResultsData {
 public:
  std::optional<std::vector<double>> getPacketList;
  // Contribution is counted in whole units, while the cash members can hold fractions.
  int32_t getCurrentContribution = 0;
  int32_t getTransformTimes = 0;
  double getCashDelta = 0;
  double getCurrentCash = 0;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getPacketList", getPacketList);
    m.Field("getCurrentContribution", getCurrentContribution);
    m.Field("getTransformTimes", getTransformTimes);
    m.Field("getCashDelta", getCashDelta);
    m.Field("getCurrentCash", getCurrentCash);
  }
};

}  // namespace Vorn
