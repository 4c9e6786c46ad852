#pragma once
// Row of the table "DailyTaskInfo". One daily task: its game, modes, difficulty, target and reward.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornDailyTaskInfo : public VornDataRow {
 public:
  int Game = 0;
  int Mission = 0;
  std::string Name;
  std::string Text;
  std::vector<int32_t> Model;
  int Difficulty = 0;
  int Times = 0;
  int Value = 0;
  int Reward = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
