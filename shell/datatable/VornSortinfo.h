#pragma once
// Row of the table "Sortinfo". The rank-weight rules of the game lists.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornSortinfo : public VornDataRow {
 public:
  int MaxIndex = 0;
  int FirstAdd = 0;
  int GameAdd = 0;
  int ContinueAdd = 0;
  int MinMinus = 0;
  int Minus = 0;
  int SameAdd = 0;
  int TypeAdd = 0;
  int Hot = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
