#pragma once
// Row of the table "AchievementInfo". One achievement: its game, modes, difficulty, stage targets and reward.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornAchievementInfo : public VornDataRow {
 public:
  int Game = 0;
  int Index = 0;
  int Achievement = 0;
  std::string Name;
  std::string Text;
  std::vector<int32_t> Model;
  int Difficulty = 0;
  std::vector<int32_t> Times;
  int Value = 0;
  int Reward = 0;
  int Type = 0;
  int Gain = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
