#pragma once
// One pass over the columns of a row class, in the class's order. Every row class lists its
// columns once (text cell position, name, type, list rule) through these calls; reading a text
// row, reading a binary row, writing a binary row and dumping a row are implementations of
// this interface, so the two forms can never disagree about a table's layout.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/DataRowCodec.h"

namespace Vorn::Main {

class DataRowFields {
 public:
  virtual ~DataRowFields() = default;

  virtual void Int(int cell, const char* name, int32_t& value) = 0;
  virtual void Real(int cell, const char* name, float& value) = 0;
  virtual void Double(int cell, const char* name, double& value) = 0;
  virtual void Flag(int cell, const char* name, bool& value) = 0;
  virtual void Text(int cell, const char* name, std::string& value) = 0;
  virtual void IntList(int cell, const char* name, std::vector<int32_t>& value, ListPieces textRule) = 0;
  virtual void FloatList(int cell, const char* name, std::vector<float>& value, ListPieces textRule) = 0;
  // Pieces kept as texts, empty ones included.
  virtual void TextList(int cell, const char* name, std::vector<std::string>& value) = 0;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 protected:
  // Keeps the first failure; later columns are then left alone.
  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

 private:
  std::string error_;
};

}  // namespace Vorn::Main
