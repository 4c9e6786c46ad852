#pragma once
// Row of the table "GradeInfo". One player grade and the number of games played up to which it holds.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornGradeInfo : public VornDataRow {
 public:
  std::string Name;
  int Gamenem = 0;
  std::string Icon;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
