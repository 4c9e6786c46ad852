#pragma once
// The shop's package section: a row of game icons (one per game with packages, in table order),
// and the chosen game's selection slots and package cells, redrawn by every package event while
// the shop is open. Each opening of the shop chooses the first game afresh.
#include <functional>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"
#include "progression/PackageRows.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GamePackageUnlockEventArgs;
class GamePackageUpdateEventArgs;
class ShopPackageIconItem;

class PackageContainer : public engine::Behaviour {
 public:
  using IconTemplate = std::function<ShopPackageIconItem*(engine::Transform* parent)>;

  // Set in the form's template.
  engine::Transform* _contentGameIcon = nullptr;
  IconTemplate _iconTemplate;
  engine::Text* _txtPackage = nullptr;
  // The slot and cell rows with their templates.
  PackageRows rows;

  std::vector<ShopPackageIconItem*> _shopPackageIconItems;
  ShopPackageIconItem* selectedIcon = nullptr;

  void OnInit();
  void OnShow();
  void OnClose();
  void SelectGameItem(ShopPackageIconItem* iconItem);
  void RefreshPackageItem();
  void OnPackageUnlock(const GamePackageUnlockEventArgs& e);
  void OnPackageUpdate(const GamePackageUpdateEventArgs& e);

 private:
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main
