#pragma once
// Stand-in for the framework's model base of data rows until that lands, with the same
// virtual operations: the row id and the two parse operations. Row classes name it only
// through VornDataRow and VornUIFormInfo, so replacing it is a change of their base.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Main {

class RowModelBase {
 public:
  virtual ~RowModelBase() = default;
  virtual int Id() const = 0;
  virtual bool ParseDataRow(const std::string& dataRowString, const std::any& userData) = 0;
  virtual bool ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length,
                            const std::any& userData) = 0;

  int ErrorCode() const { return mErrorCode; }
  void SetErrorCode(int value) { mErrorCode = value; }

 protected:
  int m_Id = 0;

 private:
  int mErrorCode = 0;
};

}  // namespace Vorn::Main
