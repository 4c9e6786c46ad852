#pragma once
// Row of the table "EntityInfo". An entity type id and its template's asset name.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornEntityInfo : public VornDataRow {
 public:
  std::string AssetName;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
