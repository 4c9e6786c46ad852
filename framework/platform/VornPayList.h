#pragma once
// A list of products (mType 1) or of purchases (mType 2) from the store.
#include <cstdint>
#include <vector>

#include "framework/platform/VornPayData.h"

namespace Vorn {

class VornPayList : public VornModelBase {
 public:
  std::vector<VornPayData> mValue;
  int32_t mType = 0;

  int Id() const override { return m_Id; }

  void VisitJson(VornJsonMembers& m) override {
    m.Field("mValue", mValue);
    m.Field("mType", mType);
  }
};

}  // namespace Vorn
