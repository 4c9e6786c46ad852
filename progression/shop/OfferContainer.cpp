/*
 * Hands each offer item to the ShopOfferItem on its cell; a cell without one is left alone.
 */
#include "progression/shop/OfferContainer.h"

#include "engine/core/GameObject.h"
#include "progression/shop/ShopOfferItem.h"

namespace Vorn::Main {

void OfferContainer::InitCell(engine::GameObject* cell, ShopItemInfo* item) {
  if (auto* offer = cell->GetComponent<ShopOfferItem>()) offer->Init(item);
}

}  // namespace Vorn::Main
