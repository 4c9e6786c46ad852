#pragma once
// Progress of one resource download (a holder kept for the resource-update service).
#include <string>

namespace Vorn {

class UpdateData {
 public:
  std::string mName;
  std::string ResourceGroup;
  int Length = 0;
  int TotalLength = 0;

  void Clear() {
    mName.clear();
    ResourceGroup.clear();
    Length = 0;
    TotalLength = 0;
  }
};

}  // namespace Vorn
