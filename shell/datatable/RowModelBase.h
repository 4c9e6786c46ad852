#pragma once
// Stand-in for the framework's model base of data rows until that lands: the row id and the
// three virtual operations every row class overrides. Row classes name it only through
// VornDataRow and VornUIFormInfo, so replacing it is a change of their base.
#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Main {

class RowModelBase {
 public:
  virtual ~RowModelBase() = default;
  virtual int Id() const = 0;
  virtual bool ParseDataRow(const std::string& dataRowString, void* userData) = 0;
  virtual bool ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length, void* userData) = 0;

  int ErrorCode = 0;

 protected:
  int m_Id = 0;
};

}  // namespace Vorn::Main
