/*
 * Adds a list of piggy banks to the common answer; the emulation stores its piggy bank state in
 * the same record.
 */
#pragma once
// Answer of "queryPiggyBankList".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornPiggyBankData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornQueryPiggyBankListData : public VornResultsData {
 public:
  // An absent list is distinct from an empty one, so test it before use.
  std::optional<std::vector<VornPiggyBankData>> getPiggyBanks;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getPiggyBanks", getPiggyBanks);
  }
};

}  // namespace Vorn
