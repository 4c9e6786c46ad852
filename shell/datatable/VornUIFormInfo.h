#pragma once
// Row of the table "UIFormInfo". A form id: where its asset lies, its group, and its
// multi-instance and pause flags. The six properties are the form descriptor's; this class
// reads them from a table row.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/VornUIFormInfoBase.h"
#include "shell/datatable/DataRowColumns.h"

namespace Vorn::Main {

class VornUIFormInfo : public Vorn::VornUIFormInfoBase, public DataRowColumns {
 public:
  int Id() const override { return m_Id; }
  bool ParseDataRow(const std::string& dataRowString, const std::any& userData) override;
  bool ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length,
                    const std::any& userData) override;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
