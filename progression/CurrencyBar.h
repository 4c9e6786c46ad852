#pragma once
// Shows one balance on a form and follows its changes while enabled.
#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"
#include "progression/CurrencyType.h"

namespace engine {
class Text;
}  // namespace engine

namespace Vorn::Main {

class CurrencyChangedEventArgs;

class CurrencyBar : public engine::Behaviour {
 public:
  CurrencyType _currencyType = CurrencyType::Gold;
  engine::Text* _txtCurrency = nullptr;
  bool UpdateOnEnable = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Shows a number without reading the wallet.
  void SetCurrency(int currency);

 private:
  void Refresh();
  void OnCurrencyChanged(const CurrencyChangedEventArgs& e);
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main
