#pragma once
// Row of the table "Typeinfo". A game category and the dictionary key of its name.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornTypeinfo : public VornDataRow {
 public:
  std::string Language;
  std::vector<int32_t> Game;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
