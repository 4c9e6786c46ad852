/*
 * Hands each gold item to the ShopGoldItem on its cell; a cell without one is left alone.
 */
#include "progression/shop/GoldContainer.h"

#include "engine/core/GameObject.h"
#include "progression/shop/ShopGoldItem.h"

namespace Vorn::Main {

void GoldContainer::InitCell(engine::GameObject* cell, ShopItemInfo* item) {
  if (auto* gold = cell->GetComponent<ShopGoldItem>()) gold->Init(item);
}

}  // namespace Vorn::Main
