#pragma once
// Row of the table "LocalWithdrawalInfo". One withdrawal task of the offline reward service.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornLocalWithdrawalInfo : public VornDataRow {
 public:
  std::string MissionId;
  std::string Name;
  double RewardAmount = 0.0;
  double CostAssets = 0.0;
  int Frequency = 0;
  std::string AssetName;
  int FrequencyType = 0;
  bool IsExtreme = false;
  int RewardType = 0;
  std::string CountryCode;
  std::string Currency;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
