#pragma once
// What every row object is: a model of the framework layer (row id, error code) and a row of
// the engine's data-table component. One override of Id and of each ParseDataRow serves both.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/DataRowBase.h"
#include "framework/VornModelBase.h"

namespace Vorn::Main {

class RowModelBase : public Vorn::VornModelBase, public engine::DataRowBase {
 public:
  int Id() const override = 0;
  bool ParseDataRow(const std::string& dataRowString, const std::any& userData) override = 0;
  bool ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length,
                    const std::any& userData) override = 0;
};

}  // namespace Vorn::Main
