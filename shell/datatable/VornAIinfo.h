#pragma once
// Row of the table "AIinfo". Opponent counts offered per game for one, two and three people.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornAIinfo : public VornDataRow {
 public:
  std::string Name;
  std::vector<int32_t> AI1P;
  std::vector<int32_t> AI2P;
  std::vector<int32_t> AI3P;
  std::vector<int32_t> Default;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
