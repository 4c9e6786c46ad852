#pragma once
// Row of the table "GamePackageInfo". One content package of a game: order, default flag, gold price, title key.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornGamePackageInfo : public VornDataRow {
 public:
  int GameID = 0;
  int PackageID = 0;
  int Index = 0;
  bool IsDefault = false;
  int GoldPrice = 0;
  std::string EquipText;
  std::string PackageText;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
