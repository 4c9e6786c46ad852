#pragma once
// The wallet: one int32 setting per currency ("currency_{type}"), no copy in memory. Every change
// is written at once and announced through queued events; additions stop at the largest 32-bit
// value.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "progression/CurrencyInfo.h"

namespace Vorn::Main {

class CurrencyComponent : public engine::FrameworkComponent {
 public:
  static constexpr const char* CurrencyKey = "currency_{0}";
  static std::string KeyOf(CurrencyType currencyType);

  // Start balances, written on start-up only where nothing is stored yet.
  std::vector<CurrencyInfo> _defaultCurrencyConfig;

  void Start() override { SeedDefaults(); }
  void SeedDefaults();

  int32_t Get(CurrencyType currencyType, int areaId = 0) const;
  // Values below 1 are ignored. The balance stops at the largest int32 rather than wrapping.
  void Add(CurrencyType currencyType, int32_t value, bool isNoticed, bool manualAdd, int32_t batch);
  void Add(int32_t value) { Add(CurrencyType::Gold, value, true, false, 0); }
  // true for a value of 0 or less (nothing changes); false when the balance is too small.
  bool Sub(CurrencyType currencyType, int32_t value);
  void SendNotice(CurrencyType currencyType, int areaId = 0);
};

}  // namespace Vorn::Main
