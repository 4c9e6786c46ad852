#pragma once
// Reads the columns of a row class from the cells of one text row.
#include <string_view>

#include "shell/datatable/DataRowFields.h"

namespace Vorn::Main {

class TextRowFields : public DataRowFields {
 public:
  explicit TextRowFields(std::string_view row);

  void Int(int cell, const char* name, int32_t& value) override;
  void Real(int cell, const char* name, float& value) override;
  void Double(int cell, const char* name, double& value) override;
  void Flag(int cell, const char* name, bool& value) override;
  void Text(int cell, const char* name, std::string& value) override;
  void IntList(int cell, const char* name, std::vector<int32_t>& value, ListPieces textRule) override;
  void FloatList(int cell, const char* name, std::vector<float>& value, ListPieces textRule) override;
  void TextList(int cell, const char* name, std::vector<std::string>& value) override;

 private:
  // The trimmed cell, or nullptr (and the failure noted) when the row is too short.
  const std::string* Cell(int cell, const char* name);
  void BadCell(int cell, const char* name, const char* type);

  std::vector<std::string> cells_;
};

}  // namespace Vorn::Main
