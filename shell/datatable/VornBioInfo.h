#pragma once
// Row of the table "BioInfo". One VirusShooting wave: viruses per level and the wave time.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornBioInfo : public VornDataRow {
 public:
  std::vector<int32_t> Count;
  int Time = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
