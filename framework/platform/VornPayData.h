/*
 * Holds the values of one store record and exchanges them with JSON through VisitJson, which ties
 * each field to a key of the same name.
 */
#pragma once
// One store product or one purchase.
#include <cstdint>
#include <string>

#include "framework/VornModelBase.h"
#include "framework/net/CallBackStatus.h"
#include "framework/platform/VornPayType.h"

namespace Vorn {

class VornPayData : public VornModelBase {
 public:
  int32_t mPayId = 0;
  // Zero lies outside the declared kinds 1 to 3, so it marks a kind that has not been filled in.
  VornPayType mPayType = VornPayType(0);
  VornPayType mType = VornPayType(0);
  CallBackStatus mStatus = CallBackStatus(0);
  std::string mProductId;
  std::string mPrice;
  int64_t mPurchaseTime = 0;
  int64_t mPriceAmountMicros = 0;
  std::string mPriceCurrencyCode;

  int Id() const override { return m_Id; }

  // The key texts are the message format and must match the sender's; m_Id is not visited here.
  void VisitJson(VornJsonMembers& m) override {
    m.Field("mPayId", mPayId);
    m.Field("mPayType", mPayType);
    m.Field("mType", mType);
    m.Field("mStatus", mStatus);
    m.Field("mProductId", mProductId);
    m.Field("mPrice", mPrice);
    m.Field("mPurchaseTime", mPurchaseTime);
    m.Field("mPriceAmountMicros", mPriceAmountMicros);
    m.Field("mPriceCurrencyCode", mPriceCurrencyCode);
  }
};

}  // namespace Vorn
