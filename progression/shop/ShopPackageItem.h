#pragma once
// A package cell of the shop's package section: the picker's cell, except that a locked package
// keeps its picture in colour.
#include "progression/GamingPackageItem.h"

namespace Vorn::Main {

class ShopPackageItem : public GamingPackageItem {
 public:
  void OnDetailButtonClick() { OndetailButtonClick(); }

 protected:
  bool GreysLockedPicture() const override { return false; }
};

}  // namespace Vorn::Main
