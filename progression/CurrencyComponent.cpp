/*
 * Keeps balances solely in the settings: each read goes to the store, and each change is read,
 * checked, written and saved before it is announced. Add and Sub share that path and then fire the
 * bar event, the "now" event and the analytics value, in that order. Without a settings component
 * a balance reads as 0 and no change is made.
 */
#include "progression/CurrencyComponent.h"

#include <limits>

#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "progression/CurrencyChangedEventArgs.h"
#include "progression/CurrencyChangedNowEventArgs.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionEvents.h"
#include "shell/TovraAnalytics.h"

namespace Vorn::Main {

std::string CurrencyComponent::KeyOf(CurrencyType currencyType) {
  return "currency_" + std::to_string(static_cast<int>(currencyType));
}

void CurrencyComponent::SeedDefaults() {
  auto* setting = GameEntryBase::Setting;
  if (!setting) return;
  for (const auto& info : _defaultCurrencyConfig) {
    std::string key = KeyOf(info.CurrencyType);
    // Tests for the key, not the value, so a balance spent down to 0 is not topped up again at the
    // next start.
    if (!setting->HasSetting(key)) setting->SetInt(key, info.Value);
  }
}

int32_t CurrencyComponent::Get(CurrencyType currencyType, int) const {
  auto* setting = GameEntryBase::Setting;
  return setting ? setting->GetInt(KeyOf(currencyType), 0) : 0;
}

void CurrencyComponent::Add(CurrencyType currencyType, int32_t value, bool isNoticed, bool manualAdd, int32_t batch) {
  if (value < 1) return;
  auto* setting = GameEntryBase::Setting;
  if (!setting) return;
  // Summed in 64 bits so the cap can be tested before narrowing: 2147483600 + 100 is stored as
  // 2147483647.
  int64_t sum = static_cast<int64_t>(Get(currencyType)) + value;
  int32_t result =
      sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(sum);
  setting->SetInt(KeyOf(currencyType), result);
  setting->Save();  // kept before anything reports the new balance, a kill straight after included
  int type = static_cast<int>(currencyType);
  // The offset is the requested value even when the cap cut the credit. Without isNoticed this
  // event is skipped, and SendNotice can announce the balance later.
  if (isNoticed) ProgressionEvents::Fire(this, CurrencyChangedEventArgs::Create(type, result, value, manualAdd, batch));
  ProgressionEvents::Fire(this, CurrencyChangedNowEventArgs::Create(type, result, value));
  if (ProgressionEntry::Analytics) ProgressionEntry::Analytics->OnInsightUserSet("realtime_gold_num", result);
}

bool CurrencyComponent::Sub(CurrencyType currencyType, int32_t value) {
  if (value <= 0) return true;
  auto* setting = GameEntryBase::Setting;
  // Answers false, so a caller that checks the result does not treat the price as paid.
  if (!setting) return false;
  int32_t balance = Get(currencyType);
  // A balance of 5 pays 5 and leaves 0; a balance of 4 pays nothing and nothing is written.
  if (balance < value) return false;
  int32_t result = balance - value;
  setting->SetInt(KeyOf(currencyType), result);
  setting->Save();
  int type = static_cast<int>(currencyType);
  ProgressionEvents::Fire(this, CurrencyChangedEventArgs::Create(type, result, 0, false, 0));
  ProgressionEvents::Fire(this, CurrencyChangedNowEventArgs::Create(type, result, 0));
  if (ProgressionEntry::Analytics) ProgressionEntry::Analytics->OnInsightUserSet("realtime_gold_num", result);
  return true;
}

// Repeats the stored balance with offset 0 and writes nothing.
void CurrencyComponent::SendNotice(CurrencyType currencyType, int) {
  ProgressionEvents::Fire(
      this, CurrencyChangedEventArgs::Create(static_cast<int>(currencyType), Get(currencyType), 0, false, 0));
}

}  // namespace Vorn::Main
