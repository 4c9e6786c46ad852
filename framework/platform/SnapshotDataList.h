#pragma once
// Several cloud saves as the native layer reports them; the record declares no fields of its own.
#include "framework/VornModelBase.h"

namespace Vorn {

class SnapshotDataList : public VornModelBase {
 public:
  int Id() const override { return 0; }
};

}  // namespace Vorn
