#pragma once
// Row of the table "ZombieBossSkillInfo". One ZombieSurvival boss skill kind: cast interval, standing time, parameters.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornZombieBossSkillInfo : public VornDataRow {
 public:
  float SkillInterval = 0.0f;
  float SkillStop = 0.0f;
  std::vector<float> SkillParams;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
