#pragma once
// Base of the data-table row classes: the model base's row id and both parse operations,
// carried out by the shared column-driven steps. userData is ignored.
#include "framework/VornModelBase.h"
#include "shell/datatable/DataRowColumns.h"

namespace Vorn::Main {

class VornDataRow : public Vorn::VornModelBase, public DataRowColumns {
 public:
  int Id() const override { return m_Id; }
  bool ParseDataRow(const std::string& dataRowString, const std::any& userData) override;
  bool ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length,
                    const std::any& userData) override;
};

}  // namespace Vorn::Main
