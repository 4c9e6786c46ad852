/*
 * Carries the balance of one currency right after an addition or subtraction; Create fills each
 * field, so a pooled object brings nothing over from its last use.
 */
#pragma once
// Sent with every addition and subtraction, whether or not the bars are told.
#include <cstdint>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

class CurrencyChangedNowEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<CurrencyChangedNowEventArgs>(); }
  int Id() const override { return EventId(); }

  int CurrencyType = 0;
  // Holds the requested amount after an addition and 0 after a subtraction, so a spent amount
  // can't be read here.
  int32_t Offset = 0;
  int32_t Result = 0;

  static CurrencyChangedNowEventArgs* Create(int currencyType, int32_t result, int32_t offset) {
    auto* e = engine::ReferencePool::Acquire<CurrencyChangedNowEventArgs>();
    e->CurrencyType = currencyType;
    e->Result = result;
    e->Offset = offset;
    return e;
  }
  void Clear() override {
    CurrencyType = 0;
    Offset = 0;
    Result = 0;
  }
};

}  // namespace Vorn::Main
