#pragma once
// A response value holding a list under the member "mValue".
#include <vector>

#include "framework/VornValue.h"

namespace Vorn {

template <class T> class VornArray : public VornValue {
 public:
  VornArray() = default;
  // An index outside the list gives a default element.
  const T& Item(int index) const {
    static const T none{};
    return index >= 0 && size_t(index) < mValue.size() ? mValue[size_t(index)] : none;
  }
  int Count() const { return static_cast<int>(mValue.size()); }
  const std::vector<T>& Values() const { return mValue; }

  // A private serialisable field, kept by both conversions so a stored array never comes out empty.
  void VisitJson(VornJsonMembers& members) override { members.Field("mValue", mValue); }

 private:
  std::vector<T> mValue;
};

}  // namespace Vorn
