#pragma once
// One cloud save as the native layer reports it; the record declares no fields of its own.
#include "framework/VornModelBase.h"

namespace Vorn {

class SnapshotData : public VornModelBase {
 public:
  int Id() const override { return 0; }
};

}  // namespace Vorn
