#pragma once
// Row of the table "LocalExchangeInfo". One exchange task of the offline reward service.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornLocalExchangeInfo : public VornDataRow {
 public:
  std::string ExchangeId;
  std::string OriginAssetName;
  double OriginAssetAmount = 0.0;
  std::string ExchangeAssetName;
  int ExchangeAssetAmount = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
