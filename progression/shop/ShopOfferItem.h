#pragma once
// Base of the offer cells, bought as non-consumables: a click opens the wait form and buys the
// item; the result closes the wait form. Granting is left to the derived cells.
#include <optional>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace Vorn::Main {

struct ShopItemInfo;

class ShopOfferItem : public engine::Behaviour {
 public:
  engine::Button* _clickBtn = nullptr;  // set in the cell's template
  std::optional<int> _IAPLoadingViewForm;
  const ShopItemInfo* _itemInfo = nullptr;

  void Awake() override;
  virtual void Init(const ShopItemInfo* itemInfo);
  virtual void OnClick();
  virtual void OnPaid(bool success);
};

}  // namespace Vorn::Main
