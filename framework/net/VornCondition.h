#pragma once
// A serialisable record without fields: one element of the "findCondition" result.
#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornCondition {
 public:
  void VisitJson(VornJsonMembers& members) { (void)members; }
};

}  // namespace Vorn
