#pragma once
#include "framework/VornJsonMembers.h"

namespace Vorn {

// Base of the typed response values of the command protocol; no fields.
class VornValue {
 public:
  virtual ~VornValue() = default;
  virtual void VisitJson(VornJsonMembers& members) { (void)members; }
};

}  // namespace Vorn
