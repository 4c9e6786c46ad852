#pragma once
// Stand-in for the framework's model base of data rows until that lands: the engine's data-row
// base (row id and the two parse operations) plus the error code. Row classes name it only
// through VornDataRow and VornUIFormInfo, so replacing it is a change of their base.
#include "engine/app/DataRowBase.h"

namespace Vorn::Main {

class RowModelBase : public engine::DataRowBase {
 public:
  int ErrorCode() const { return mErrorCode; }
  void SetErrorCode(int value) { mErrorCode = value; }

 protected:
  int m_Id = 0;

 private:
  int mErrorCode = 0;
};

}  // namespace Vorn::Main
