#pragma once
// In-app purchases between the shop's cells and the platform bridge: one waiting callback per pay
// id, so the bridge's pay answer reaches the cell that asked (a second purchase of the same id
// replaces the first caller), and the native layer's rechecks of earlier purchases applied to the
// no-ads right: "isNoAD" is set by a no-ads product (pay id 1 or 2) found owned, and cleared only
// once every no-ads product bought or found owned in this run has been found not owned.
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

  // Pay ids 1 and 2 both give the no-ads right.
  static bool IsNoAdProduct(int payId);

  // Keeps `callBack` under `pId` (a callback already waiting there is replaced) and asks the
  // bridge to buy the product.
  static void ToPay(int pId, Vorn::VornPayType payType, PayCallBack callBack);
  // The bridge's pay answer: the callback waiting for its pay id gets whether it succeeded.
  static void PaymentReturnData(Vorn::VornModelBase* payData);
  // A recheck of an earlier purchase. "isNoAD" is set by a no-ads product found owned, and
  // cleared only once every no-ads product known as owned in this run has been found not owned:
  // a failed recheck of one no-ads product does not take away the right the other gives.
  static void RecheckReturnData(const Vorn::VornPayData* data);

  static void Reset();

 private:
  static inline std::map<int, PayCallBack> mCallBacks;
  // No-ads products bought, or rechecked as owned, in this run.
  static inline std::set<int> ownedNoAdProducts_;
};

}  // namespace Vorn::Main
