#pragma once
// Reads a whole table asset of either form into row objects of its class, in file order:
// the text form cut into lines, the binary form into length-prefixed rows. The first bad row,
// or a second row with an id already read, fails the table with a message naming the row;
// the rows read before it are discarded by the caller.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/datatable/DataRowRegistry.h"

namespace Vorn::Main {

class DataTableReader {
 public:
  using Rows = std::vector<std::unique_ptr<engine::DataRowBase>>;

  static bool ReadText(const DataRowType& type, std::string_view text, Rows& rows, std::string* error = nullptr);
  static bool ReadBinary(const DataRowType& type, const uint8_t* data, size_t size, Rows& rows,
                         std::string* error = nullptr);
};

}  // namespace Vorn::Main
