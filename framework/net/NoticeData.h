#pragma once
// A serialisable record without fields: one element of the "findNotice" result.
#include "framework/VornJsonMembers.h"

namespace Vorn {

class NoticeData {
 public:
  void VisitJson(VornJsonMembers& members) { (void)members; }
};

}  // namespace Vorn
