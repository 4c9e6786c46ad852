#pragma once
// Row of the table "LocalAssetInfo". One asset of the offline reward service, with its exchange rate per strategy.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornLocalAssetInfo : public VornDataRow {
 public:
  std::string AssetName;
  std::vector<float> ExchangeRate;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
