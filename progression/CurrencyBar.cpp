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
  if (UpdateOnEnable) Refresh();
  auto* events = GameEntryBase::Event;
  if (events && !events->Check(CurrencyChangedEventArgs::EventId(), this, &CurrencyBar::OnCurrencyChanged))
    events->Subscribe(CurrencyChangedEventArgs::EventId(), this, &CurrencyBar::OnCurrencyChanged);
}

void CurrencyBar::OnDisable() {
  auto* events = GameEntryBase::Event;
  if (events && events->Check(CurrencyChangedEventArgs::EventId(), this, &CurrencyBar::OnCurrencyChanged))
    events->Unsubscribe(CurrencyChangedEventArgs::EventId(), this, &CurrencyBar::OnCurrencyChanged);
}

void CurrencyBar::SetCurrency(int currency) {
  if (_txtCurrency) _txtCurrency->SetText(std::to_string(currency));
}

void CurrencyBar::Refresh() {
  if (ProgressionEntry::Currency) SetCurrency(ProgressionEntry::Currency->Get(_currencyType));
}

void CurrencyBar::OnCurrencyChanged(void*, const engine::GameEventArgs& e) {
  const auto* changed = dynamic_cast<const CurrencyChangedEventArgs*>(&e);
  if (changed && changed->CurrencyType == static_cast<int>(_currencyType)) Refresh();
}

}  // namespace Vorn::Main
