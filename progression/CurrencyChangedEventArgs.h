#pragma once
// A balance changed (or was announced); the currency bars redraw on it.
#include <cstdint>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

class CurrencyChangedEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<CurrencyChangedEventArgs>(); }
  int Id() const override { return EventId(); }

  int CurrencyType = 0;
  int32_t Offset = 0;  // the amount added; 0 after a subtraction or a notice
  int32_t Result = 0;  // the balance after the change
  int32_t Batch = 0;
  bool ManualAdd = false;

  static CurrencyChangedEventArgs* Create(int currencyType, int32_t result, int32_t offset, bool manualAdd,
                                          int32_t batch) {
    auto* e = engine::ReferencePool::Acquire<CurrencyChangedEventArgs>();
    e->CurrencyType = currencyType;
    e->Result = result;
    e->Offset = offset;
    e->ManualAdd = manualAdd;
    e->Batch = batch;
    return e;
  }
  void Clear() override {
    CurrencyType = 0;
    Offset = 0;
    Result = 0;
    Batch = 0;
    ManualAdd = false;
  }
};

}  // namespace Vorn::Main
