#pragma once
// A serialisable record without fields: one element of the "findMail" result.
#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornMail {
 public:
  void VisitJson(VornJsonMembers& members) { (void)members; }
};

}  // namespace Vorn
