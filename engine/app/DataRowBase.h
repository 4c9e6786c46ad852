#pragma once
// A row of a data table. The data-table component cuts a table asset into rows (text lines, or
// length-prefixed byte blobs) and asks a new row object to parse each one; the row class decides
// the row format. A parse that returns false or throws fails the whole load.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class DataRowBase {
 public:
  virtual ~DataRowBase();
  virtual int Id() const = 0;
  virtual bool ParseDataRow(const std::string& dataRowString, const std::any& userData) = 0;
  // `length` bytes of `dataRowBytes` from `startIndex`.
  virtual bool ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length,
                            const std::any& userData) = 0;
};

}  // namespace engine
