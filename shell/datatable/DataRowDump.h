#pragma once
// A readable one-line form of a parsed row ("Id=3 Name=Title Model=[1,2]"), exact for reals,
// used to compare rows read from the two forms and to show them in messages.
#include "shell/datatable/DataRowFields.h"

namespace Vorn::Main {

class DataRowDump : public DataRowFields {
 public:
  void Int(int cell, const char* name, int32_t& value) override;
  void Real(int cell, const char* name, float& value) override;
  void Double(int cell, const char* name, double& value) override;
  void Flag(int cell, const char* name, bool& value) override;
  void Text(int cell, const char* name, std::string& value) override;
  void IntList(int cell, const char* name, std::vector<int32_t>& value, ListPieces textRule) override;
  void FloatList(int cell, const char* name, std::vector<float>& value, ListPieces textRule) override;
  void TextList(int cell, const char* name, std::vector<std::string>& value) override;

  const std::string& text() const { return text_; }

 private:
  void Add(const char* name, const std::string& value);

  std::string text_;
};

}  // namespace Vorn::Main
