#pragma once
// Purchases for money: one waiting result callback per pay id, so that the platform bridge's
// answers reach the cell that asked, and the store's rechecks of the no-ads products.
#include <functional>
#include <map>
#include <set>

#include "framework/platform/VornPayType.h"

namespace Vorn {
class VornModelBase;
class VornPayData;
}  // namespace Vorn

namespace Vorn::Main {

class IAPManager {
 public:
  using PayCallBack = std::function<void(bool success)>;

  static constexpr int NoAdAndGoldPayId = 1;
  static constexpr int NoAdPayId = 2;
  static bool IsNoAdProduct(int payId) { return payId == NoAdAndGoldPayId || payId == NoAdPayId; }

  // Waits for the answer of `pId` with `callBack` (replacing a callback already waiting for that
  // id, which then never hears back) and asks the store to buy it.
  static void ToPay(int pId, Vorn::VornPayType payType, PayCallBack callBack);
  // The bridge's pay callback: runs and drops the callback waiting for the record's pay id.
  static void PaymentReturnData(Vorn::VornModelBase* payData);
  // The store's recheck of an earlier purchase: for the no-ads products it sets "isNoAD". A
  // product reported as not owned clears it only when no other no-ads product was reported owned
  // or bought in this run, so one product's recheck never takes away what the other gives.
  static void RecheckReturnData(const Vorn::VornPayData* data);

  static bool IsWaiting(int pId) { return mCallBacks.count(pId) != 0; }
  // Forgets every waiting callback and what this run learnt of owned products (tests).
  static void Reset();

  static inline std::map<int, PayCallBack> mCallBacks;

 private:
  static inline std::set<int> ownedNoAdProducts_;
};

}  // namespace Vorn::Main
