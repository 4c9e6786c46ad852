#pragma once
// A start amount for one currency, seeded on a fresh installation.
#include <cstdint>

#include "progression/CurrencyType.h"

namespace Vorn::Main {

struct CurrencyInfo {
  Vorn::Main::CurrencyType CurrencyType = Vorn::Main::CurrencyType::Gold;
  int32_t Value = 0;
};

}  // namespace Vorn::Main
