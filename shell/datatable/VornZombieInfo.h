#pragma once
// Row of the table "ZombieInfo". One ZombieSurvival wave: zombies or bosses, their strength and the wave time.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornZombieInfo : public VornDataRow {
 public:
  int Count = 0;
  float Health = 0.0f;
  int Time = 0;
  float Size = 0.0f;
  int Type = 0;
  float Attack = 0.0f;
  float Speed = 0.0f;
  int Boss = 0;
  std::vector<int32_t> Skill;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
