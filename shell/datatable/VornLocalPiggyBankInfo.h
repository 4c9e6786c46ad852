#pragma once
// Row of the table "LocalPiggyBankInfo". One piggy bank of the offline reward service and the missions that feed it.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornLocalPiggyBankInfo : public VornDataRow {
 public:
  int PiggyBankId = 0;
  std::string PiggyBankName;
  int SrcPrizeAmount = 0;
  std::string ToAssetName;
  int ToPrizeAmount = 0;
  std::vector<std::string> DoMissionId;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
