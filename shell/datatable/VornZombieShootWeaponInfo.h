#pragma once
// Row of the table "ZombieShootWeaponInfo". One ZombieSurvival hand-weapon kind (id = kind + 1).
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornZombieShootWeaponInfo : public VornDataRow {
 public:
  float Attack = 0.0f;
  float Range = 0.0f;
  float Interval = 0.0f;
  float AttackUp = 0.0f;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
