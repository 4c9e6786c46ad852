#pragma once
// A selection slot of the shop's package section; it behaves as the picker's slot.
#include "progression/GamingPackageSelectedItem.h"

namespace Vorn::Main {

class ShopPackageSelectedItem : public GamingPackageSelectedItem {};

}  // namespace Vorn::Main
