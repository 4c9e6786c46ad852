#pragma once
// Row of the table "TaskSystemInfo". One task of a task list: its chain, counter, target and popup rule.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornTaskSystemInfo : public VornDataRow {
 public:
  int TaskType = 0;
  int PlayerDataId = 0;
  int PoolType = 0;
  std::string TaskNameKey;
  int TaskTarget = 0;
  std::string Reward;
  int SystemType = 0;
  int ResetType = 0;
  bool Double = false;
  int EnergyReward = 0;
  int Popup = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
