#pragma once
// Text form of a table -> its binary form: every row is read as its class reads it (so a row
// the game would refuse is refused here, at build time) and written field by field.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/datatable/DataRowRegistry.h"

namespace Vorn::Main {

class DataTableConverter {
 public:
  static bool TextToBinary(const DataRowType& type, std::string_view text, std::vector<uint8_t>& bytes,
                           std::string* error = nullptr);
};

}  // namespace Vorn::Main
