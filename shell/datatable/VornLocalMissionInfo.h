#pragma once
// Row of the table "LocalMissionInfo". One mission of the offline reward service; list columns hold a value per
// strategy.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornLocalMissionInfo : public VornDataRow {
 public:
  std::string MissionId;
  std::string MissionName;
  std::string AssetName;
  std::vector<int32_t> Frequency;
  std::vector<int32_t> FrequencyType;
  std::vector<float> PrizeAmount;
  std::vector<int32_t> PrizeType;
  std::vector<int32_t> RewardType;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
