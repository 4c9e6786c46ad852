/*
 * Shows the amount of one currency and keeps it current while enabled. The change event serves
 * only as a signal: the amount is read again from the currency component.
 */
#include "progression/CurrencyBar.h"

#include <string>

#include "engine/app/EventComponent.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "progression/CurrencyChangedEventArgs.h"
#include "progression/CurrencyComponent.h"
#include "progression/ProgressionEntry.h"

namespace Vorn::Main {

void CurrencyBar::Start() { Refresh(); }

void CurrencyBar::OnEnable() {
  // Changes made while the bar was disabled aren't heard, so this refresh is what catches up on
  // them.
  if (UpdateOnEnable) Refresh();
  subscriptions_.Add(GameEntryBase::Event, this, &CurrencyBar::OnCurrencyChanged);
}

void CurrencyBar::OnDisable() { subscriptions_.Clear(); }

void CurrencyBar::SetCurrency(int currency) {
  if (_txtCurrency) _txtCurrency->SetText(std::to_string(currency));
}

void CurrencyBar::Refresh() {
  if (ProgressionEntry::Currency) SetCurrency(ProgressionEntry::Currency->Get(_currencyType));
}

void CurrencyBar::OnCurrencyChanged(const CurrencyChangedEventArgs& e) {
  if (e.CurrencyType == static_cast<int>(_currencyType)) Refresh();
}

}  // namespace Vorn::Main
